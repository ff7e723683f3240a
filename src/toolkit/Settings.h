#pragma once

#include "platform/System.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

/// How far a screen moves its parts into the extra height of a tall display. All are 0 or more.
struct DisplayFit {
    double header = 0;     ///< Up: the header band and the buttons on it.
    double footer = 0;     ///< Down: the footer band, the talk window and the choice pop-up.
    double nearBottom = 0; ///< Down: page arrows and panels that stand above the footer.
};

/// The app's constants, the size of the display, and whether the app is suspended.
struct Settings {
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    /// The most by which a screen lifts its header.
    static constexpr int HEADER_HOSEI = 80;

    /// The API and advert server, as "host" or "host:port". A name under ".invalid" never resolves.
    std::string domain = "api.pomrina.invalid";
    std::string push_domain = "push.pomrina.invalid";
    /// The host of the landing pages of the maker's other apps, and the page that each link button opens.
    std::string landing_domain = "apps.pomrina.invalid";
    std::vector<std::pair<std::string, std::string>> landingPages{
        {"ad_qelto", "/qelto/"}, {"ad_virsa", "/virsa/"}, {"ad_jabri", "/jabri/"}, {"ad_plumo", "/plumo/"}};

    /// The landing page of the sibling app that the title links to.
    std::string siblingAppUrl = "http://apps.pomrina.invalid/";
    int appID = 139;
    std::string appName = "ポムリーナ";
    std::string appPrefix = "pomr";
    std::string vNo = "1.0.0";
    std::string push_app_id = "qz-" + appPrefix;
    std::string push_client_id = "1";
    /// Links that hold this text stay inside the maker's own adverts; all others open the browser.
    std::string adNetworkHost = "adnetwork.pomrina.invalid";
    /// The numbers, at the API server, of the five other apps that the app-link pop-up recommends.
    std::array<int, 5> siblingAppIDs{131, 132, 133, 134, 135};

    /// The visible area in stage units. It is centred on the stage and never smaller.
    int displayWidth = stageWidth;
    int displaynHeight = stageHeight;
    int fps = 24;
    /// True while the app is suspended, which includes the time that a video advert plays.
    bool chudanFlg = false;

    /// Grows the display in one direction until it has the shape of the device's screen.
    void setDisplaySize(const platform::DeviceInfo& device);
    int extraHeight() const { return displaynHeight - stageHeight; }
    DisplayFit fit() const;

    /// The address of a path, which starts with "/", on the API server.
    std::string apiUrl(const std::string& path) const { return "http://" + domain + path; }
};

} // namespace toolkit
