#pragma once

#include "adverts/Ad.h"
#include "display/Clip.h"

namespace adverts {

/// The interstitial overlay: the clip "InterAdMC" laid over the whole game, with an advert slot of its own and
/// a close button. The scene switch and the resume bring it up; so does a long while without a touch, which it
/// watches for itself. Its counters and switches are kept by the manager.
class InterAdMC {
public:
    /// Adds the hidden clip to the stage and starts loading the page.
    InterAdMC(AdManager& adManager, std::string url);
    InterAdMC(const InterAdMC&) = delete;
    InterAdMC& operator=(const InterAdMC&) = delete;
    ~InterAdMC();

    // The switches of the scene-change, idle and resume interstitials.
    void setSceneChangeOn(bool on);
    bool getSceneChangeOn() const;
    void setHouchiOn(bool on);
    bool getHouchiOn() const;
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;

    // Their limits; 0 turns a rule off.
    void setSceneChangeDispCnt(int count);
    void setSceneChangeDispSec(int seconds);
    void setHouchiDispSec(int seconds);

    /// Starts the count of scene changes, the time and the idle count afresh.
    void clear();
    void interAdCntAdd();

    /// Shows the overlay. False, and nothing changes, until some advert page has been accepted.
    bool _start();
    /// The same for an idle player, whose music pauses until the close button.
    bool _start_houchi();
    /// Closes it, resuming neither the slots nor the music.
    void _stop();
    void _stop_and_ad_active();
    /// What the close button does.
    void _tap();

    bool dispFlg() const { return dispFlg_; }
    bool is_ad_conmplete() const { return ad.is_conmplete(); }
    /// A child of the stage's root.
    display::Clip& clip() const { return *clip_; }

private:
    void open();
    void play_loop();
    void watchTouches();

    AdManager& adManager_;
    display::ClipPtr clip_;

public:
    /// The overlay's own slot, which is not among the manager's.
    Ad ad;

private:
    bool dispFlg_ = false;
    bool houtiDisp_ = false; ///< Shown by the idle rule.
    bool watchPending_ = true;
    platform::Lifetime lifetime_;
    platform::Connection frame_;
};

} // namespace adverts
