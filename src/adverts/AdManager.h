#pragma once

#include "adverts/AD_NG.h"
#include "adverts/Ad.h"
#include "adverts/Appjisha.h"
#include "adverts/Context.h"
#include "adverts/InterAdMC.h"
#include "platform/Url.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace adverts {

class Zengamen;

/// Owns every advert surface: the slots, the interstitial overlay, and the maker's own full-screen advert and
/// app wall, of which only one covers the screen at a time. It also keeps the interstitial counters and
/// switches that the scene switch and the suspension read and reset.
class AdManager {
public:
    /// Asks the server for the NG list. The display size must be settled by now.
    explicit AdManager(const Context& context);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;
    ~AdManager();

    const Context& context() const { return context_; }

    // Set-up. A surface that was not enabled never starts.

    void useJishaZengamen(double haikei_alpha = 0.6);
    /// Takes the clips "JishaHikei", "JishaCloseBtn" and "JishaTitle".
    void useJishaWall(display::ClipPtr haikei, display::ClipPtr close_btn, display::ClipPtr title);
    void useInterAdMC();
    void useInterMovie(platform::Callback afterInterstitial = {});

    // Each makes a slot that lives as long as the manager. All but the strips need a guide to be started.

    Ad& addFotter();
    Ad& addHeader();
    Ad& addRectangle(int width = 600);
    Ad& addInFeed(int all_width = 420, int icon_width = 100, const std::string& bgcolor = "FFFFFF",
                  const std::string& textcolor = "000000");
    Ad& addNativeWide(int width = 150, const std::string& bgcolor = "000000",
                      const std::string& textcolor = "FFFFFF");
    Ad& addIcon(int width = 100, const std::string& bgcolor = "000000");

    /// True once any slot has accepted a page, which shows that there is a server with adverts to give.
    bool sinsaCheck() const { return checkOKFlg; }
    bool _is_disp_jishaZengamen() const;
    bool _is_disp_jishaWall() const;
    bool _is_disp_interAdMC() const;

    void _start_jishaZengamen();
    void _stop_jishaZengamen();
    void _start_jishaWall();
    void _stop_jishaWall();
    /// Whether the overlay shows now.
    bool _start_interAdMC();
    void _stop_interAdMC();

    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();

    /// A video advert has started: suspends the app and frees the web views.
    void _videoStart();
    void _videoEnd();

    // Filled by the owner.

    platform::Callback suspendApp; ///< Called by `_videoStart`.
    platform::Callback resumeApp;  ///< Called by `_videoEnd`.
    platform::Callback call_zengamen_ok;
    /// The own advert failed, it closed, the app wall closed: the owner resumes the slots.
    platform::Callback call_zengamen_ng;
    platform::Callback call_zengamen_stop;
    platform::Callback call_appJisha_stop;

    std::string ad_id; ///< The device's advertising id, sent with every load of a slot.
    int airVer;        ///< The runtime version that the app descriptor names.
    int reload_sec = 60;
    bool checkOKFlg = false;
    int zengamenCnt = 0; ///< Own full-screen adverts started in this run.

    bool useInterMovieFlg = false;             ///< A scene-change interstitial tries a video first.
    platform::Callback callMovieInterFunction; ///< For the scene switch to call after each one that it starts.
    std::int64_t lastCMTime;                   ///< Of the last interstitial, in seconds since 1970.
    int dispSec = 30;
    int kirikaeCntNow = 0;
    int kirikaeCntMax = 5;
    int houchiFPSCntNow = 0;
    int houchiFPSCntMax = 0;
    bool sceneChangeOn = true;
    bool houchiOn = true;
    bool chudanFukkiOn = true;

    bool fukki_no_ad = false;    ///< From the start of a video until the next resume, which clears it.
    bool auto_active_ng = false; ///< While a video plays, the app must not resume.

    AD_NG adNG;
    std::unique_ptr<InterAdMC> interAdMC; ///< Null until `useInterAdMC`.

private:
    std::string pageUrl(std::string_view ending, std::initializer_list<platform::QueryKey> ownKeys) const;
    std::string rectangleUrl(int width) const;
    Ad& addSlot(std::string url, int width, int height);

    Context context_;
    std::vector<std::unique_ptr<Ad>> adArr_;
    std::optional<double> jishaZengamenHaikei_alpha_; ///< Set once the own advert is enabled.
    std::optional<Appjisha::Pictures> wallPictures_;  ///< Set once the wall is enabled.
    std::unique_ptr<Zengamen> jishaZengamen_;
    std::unique_ptr<Appjisha> jishaWall_;
};

} // namespace adverts
