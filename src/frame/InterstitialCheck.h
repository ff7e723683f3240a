#pragma once

#include "frame/Services.h"

namespace frame {

/// The scene switch's dealings with the adverts: it counts each switch as a chance for an interstitial, and
/// starts one behind the loading clip when the count or the time says that one is due.
class InterstitialCheck {
public:
    explicit InterstitialCheck(Services& services) : services_(services) {}

    /// A switch that allows an interstitial has been asked for.
    void countChance();
    /// Has the overlay fetch a fresh page if it is about to be shown.
    void cm_disp_check_jizen();
    /// Closes whatever advert covers the screen.
    void closeAll();
    /// Puts the overlay, if it shows, back in front of everything.
    void raiseOverlay();

    /// True while the overlay shows or a video plays.
    bool isShowing() const;
    /// Starts an interstitial if one is `allowed` and due, and answers whether it did.
    bool cm_disp_check(bool allowed);

private:
    bool isOn() const;
    bool isDue() const;
    bool start();

    Services& services_;
};

} // namespace frame
