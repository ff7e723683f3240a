#pragma once

#include "platform/Geometry.h"
#include "platform/Signal.h"
#include "platform/Web.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace display {
class Node;
}

namespace adverts {

class AdManager;

/// One advert slot: a web view that shows a page of the maker's server over the game. The page loads out of
/// sight and appears only once it has come back well, a screen has started the slot, and nothing covers the
/// screen. A started slot reloads its page on a period, and a failed page is tried again every ten seconds.
class Ad {
public:
    /// Events may repeat, so listeners must not count them.
    enum class Event { DISPLAY_OK, DISPLAY_NG, CLICK };
    /// The interstitial overlay covers every slot but its own.
    enum class Kind { Ordinary, Interstitial };

    /// Loads nothing yet. Throws `std::invalid_argument` for a reload period under 30 seconds.
    Ad(AdManager& adManager, std::string url, int reload_sec, int url_width, int url_height);
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    /// Starts the slot at the rectangle that it has. One that has none stays unstarted.
    void _start();
    /// Starts the slot where a placement guide lies. The guide's origin is its top left corner.
    void _start(const display::Node& guide);
    /// The same, without the periodic reload.
    void _start_no_reload(const display::Node& guide);
    void _stop();
    void _chudan();
    void _onActive();

    void _reload();
    /// Reloads if the page is missing, failed or older than the period.
    void _reload_sec_over();

    void _set_position(const display::Node& guide);
    void _set_position_old(double x, double y, double width, double height);

    // Strips 100 units high along an edge of the stage or of the display. The second four also refresh the
    // page.
    void _setOnlyStageHeader();
    void _setOnlyStageFotter();
    void _setOnlyDisplayHeader();
    void _setOnlyDisplayFotter();
    void _setStageHeader();
    void _setStageFotter();
    void _setDisplayHeader();
    void _setDisplayFotter();

    /// True while it holds an accepted page.
    bool is_conmplete() const { return page_ == Page::Accepted; }
    /// True while it holds an accepted page and is started.
    bool is_start() const { return is_conmplete() && StartFlg_; }
    /// True from `_start` until `_stop`, with or without a page.
    bool StartFlg() const { return StartFlg_; }

    platform::Connection addEventListener(Event event, platform::Callback listener);
    bool hasEventListener(Event event) const { return signal(event).hasListeners(); }
    void dispatchEvent(Event event) const { signal(event).emit(); }

    Kind shurui = Kind::Ordinary;

    static constexpr int STRIP_HEIGHT = 100;

private:
    enum class Page { None, Loading, Accepted, Failed };

    const platform::Signal<>& signal(Event event) const { return events_[static_cast<std::size_t>(event)]; }

    void createWebView(platform::Size parkedSize);
    void deleteWebView();
    void placeAgain();
    void park(platform::Size size);
    void show();
    void hide();
    /// Hides the view and says so.
    void withdraw();
    void fail();
    bool isBlocked() const;
    bool needsPage() const { return page_ == Page::None || page_ == Page::Failed; }

    void onConmplete();
    void onWebViewError();
    bool onLocationChanging(const std::string& target);
    void runTimer();
    void play_loop();

    AdManager& adManager_;
    std::string adUrl_;
    std::string adUrl_ram_; ///< The address of the last load.
    platform::Size pageSize_;
    platform::PixelRect area_;
    int reloadTicks_;
    int timerCnt_ = 0;
    Page page_ = Page::None;
    std::optional<double> load_time_; ///< When the load under way began.
    bool StartFlg_ = false;
    bool chudanFlg_ = false;
    bool timerFlg_ = false;
    bool start_reload_flg_ = true;
    std::array<platform::Signal<>, 3> events_;
    std::unique_ptr<platform::WebView> webView_;
    platform::Connection timer_;
};

} // namespace adverts
