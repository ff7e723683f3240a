#pragma once

#include "adverts/AdManager.h"
#include "support/AdvertRig.h"

#include <map>

namespace adverts {

using platform::Rect;
using platform::WebResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

inline constexpr Rect FOOTER{0, 1020, 640, 100};
inline constexpr char NG_LIST[] = "ad_ng_list";

/// A page that is one link all over.
inline WebResponse page(const std::string& title, const std::string& link = "http://shop.test/") {
    return {200,
            "<title>" + title + "</title><a href='" + link + "' style='display:block;height:2000px'>x</a>"};
}

/// An advert manager wired as the app wires it, whose server answers from a table on virtual time.
struct ManagerRig : support::AdvertRig {
    using AdvertRig::AdvertRig;

    void launch() {
        settings.domain = domain;
        platform.web().answer = [this](const std::string& url) -> std::optional<WebResponse> {
            for (const auto& [text, answer] : answers)
                if (url.find(text) != url.npos)
                    return answer;
            return page("広告");
        };
        manager = std::make_unique<AdManager>(context);
        manager->call_zengamen_ng = manager->call_zengamen_stop =
            manager->call_appJisha_stop = [this] { manager->_adActiveAll(); };
        manager->suspendApp = [this] {
            settings.chudanFlg = true;
            manager->_adChudanAll();
        };
        manager->resumeApp = [this] {
            settings.chudanFlg = manager->fukki_no_ad = false;
            manager->_adActiveAll();
        };
        manager->useJishaZengamen();
        manager->useJishaWall(library.make("JishaHikei"), library.make("JishaCloseBtn"),
                              library.make("JishaTitle"));
        manager->useInterAdMC();
        footer = &manager->addFotter();
    }

    void launchWithFooter() {
        launch();
        footer->_start();
        settle();
    }

    void settle() { driver.millis(200); }

    /// Where the player sees a web view or a video.
    std::vector<Rect> shown() {
        std::vector<Rect> areas;
        for (const platform::Overlay* overlay : platform.screen().overlays)
            if (!overlay->area().intersection(stage.visibleArea()).empty())
                areas.push_back(overlay->area());
        return areas;
    }

    std::string domain = "maker.test";
    /// By a text in the address. Nothing is a server that hangs; all else is a good page.
    std::map<std::string, std::optional<WebResponse>> answers{{NG_LIST, WebResponse{200, "inside.test"}}};
    std::unique_ptr<AdManager> manager;
    Ad* footer = nullptr;
};

} // namespace adverts
