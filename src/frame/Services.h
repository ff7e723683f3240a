#pragma once

#include "frame/SceneId.h"

#include <functional>

namespace platform {
class Platform;
}
namespace display {
class ClipLibrary;
class Stage;
} // namespace display
namespace toolkit {
class MyClickManager;
struct Settings;
} // namespace toolkit
namespace save {
class MyFileManager;
class MySqlLite;
} // namespace save
namespace sound {
class SoundMaster;
}
namespace script {
class Pro;
class TextManager;
} // namespace script
namespace adverts {
class Ad;
class AdManager;
class VideoRewardsPlus;
} // namespace adverts
namespace outreach {
class MyTweet;
}

namespace frame {

class SceneController;

/// The long-lived parts of the app, for the scenes and controllers that need several. All outlive every scene.
struct Services {
    platform::Platform& platform;
    display::Stage& stage;
    display::ClipLibrary& library;
    toolkit::Settings& settings;

    save::MySqlLite& so;
    save::MyFileManager& myFileManager;
    toolkit::MyClickManager& myClickManager;
    sound::SoundMaster& soundMaster;
    script::TextManager& textManager;
    script::Pro& pro;
    SceneController& sceneController;

    adverts::AdManager& adManager;
    adverts::Ad& ad_fotter;
    adverts::Ad& ad_rectan_450;
    adverts::Ad& ad_rectan_600;
    adverts::Ad& ad_rectan_540;
    adverts::VideoRewardsPlus& videoRewards;
    outreach::MyTweet& myTW;

    /// Switches scene after a result. Once the player has made progress, it now and then forces an
    /// interstitial.
    std::function<void(SceneId)> toSceneVideoVisChecker;
};

} // namespace frame
