#pragma once

#include "adverts/Context.h"
#include "save/MySqlLite.h"
#include "sound/SoundMaster.h"
#include "support/StageFixture.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"

#include <gmock/gmock.h>

namespace support {

/// A stage with everything that adverts and outreach stand on, on a device of some kind.
struct AdvertRig : StageRig {
    explicit AdvertRig(platform::DeviceKind kind = platform::DeviceKind::Linux,
                       platform::Size screen = STAGE_SIZE)
        : StageRig({.device = platform::describeDevice(kind, screen)}) {
        settings.setDisplaySize(platform.system().device());
        stage.setDisplaySize({settings.displayWidth, settings.displaynHeight});
    }

    /// The addresses asked for so far that contain a text.
    std::vector<std::string> requested(std::string_view text) {
        auto urls = platform.web().requestedUrls;
        std::erase_if(urls, [text](const std::string& url) { return url.find(text) == url.npos; });
        return urls;
    }

    std::vector<std::string>& opened() { return platform.system().openedUrls; }

    toolkit::Settings settings;
    save::MySqlLite so{platform, stage.root(), settings};
    toolkit::MyClickManager clicks{platform.loop(), stage, -0.3};
    sound::SoundMaster soundMaster{platform, settings, so};
    adverts::Context context{platform, stage, library, settings, clicks, soundMaster};
};

} // namespace support
