#pragma once

#include "adverts/OwnPage.h"
#include "display/Clip.h"

namespace adverts {

class AdManager;

/// The maker's own full-screen advert: the clip "Zengamen", whose frame holds a page of the maker's server. It
/// closes by its button, or by itself if the page is not there within three seconds. One that has failed stays
/// out of sight for good.
class Zengamen {
public:
    /// Frame styles 0 and 1 are the first of the two drawn; any other is the second.
    Zengamen(AdManager& adManager, int frameStyle);
    ~Zengamen();

    void set_alpha(double alpha = 0.6) { clip_->node("haikei").setAlpha(alpha); }
    void _start();
    /// Closes it and tells the owner.
    void call_zengamen_stop();

    /// True while it loads or shows.
    bool StartFlg() const { return adZengamen_.StartFlg(); }

private:
    void _complete();
    void _error();
    void setLoading(bool loading);
    void leave();

    AdManager& adManager_;
    display::ClipPtr clip_;
    OwnPage adZengamen_;
    bool failed_ = false;
    platform::Connection closeButton_;
    platform::Connection timer_;
};

} // namespace adverts
