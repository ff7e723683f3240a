#pragma once

#include "adverts/OwnPage.h"
#include "display/Clip.h"

namespace adverts {

class AdManager;

/// The maker's app wall: the clip "Appjisha", with a page of recommended apps that fills the display under a
/// title and a close button. A page that has loaded well is kept, so that the next opening shows it at once;
/// with one that fails, the wall stays open on its loading animation.
class Appjisha {
public:
    struct Pictures {
        display::ClipPtr haikei, close_btn, title;
    };

    Appjisha(AdManager& adManager, const Pictures& pictures);
    ~Appjisha();

    void _start();
    /// Closes it and tells the owner.
    void call_stop();

    /// True while it is open, with or without a page.
    bool StartFlg() const { return adZengamen_.StartFlg(); }

private:
    void _complete();
    void _error();
    void showLoading(std::string_view from);

    AdManager& adManager_;
    display::ClipPtr clip_;
    OwnPage adZengamen_;
    platform::Connection closeButton_;
};

} // namespace adverts
