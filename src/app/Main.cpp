#include "app/Main.h"

#include "adverts/AdManager.h"
#include "adverts/VideoRewardsPlus.h"
#include "app/Scenes.h"
#include "display/ClipLibrary.h"
#include "frame/ForcedInterstitial.h"
#include "frame/MainShori.h"
#include "frame/SceneController.h"
#include "outreach/MyDB.h"
#include "outreach/MyMovie.h"
#include "outreach/MyTweet.h"
#include "save/MyFileManager.h"
#include "save/MySqlLite.h"
#include "script/Pro.h"
#include "script/TextManager.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"

#include <cstdlib>
#include <optional>

namespace app {

namespace {

using toolkit::Settings;

constexpr double PRESS_BRIGHTNESS = -0.3;
constexpr int IDLE_ADVERT_SECONDS = 60;
/// How much of the stage file is read on each frame before the first scene. The whole script takes some 60 ms
/// to read on a desktop, which would freeze one frame; in parts it is read while the loading clip plays.
constexpr std::size_t STAGE_FILE_BYTES_PER_FRAME = 128 * 1024;

/// What everything else stands on. The store opens before the display is fitted or a clip is read: its error
/// panel needs only the bare stage.
struct Foundation {
    Foundation(platform::Platform& platform, Settings& settings)
        : library(platform.files(), platform.graphics()),
          stage(platform, {Settings::stageWidth, Settings::stageHeight}), so(platform, stage.root(), settings) {
        frame::MainShori::_constract(platform, stage, settings);
        library.addFolder(platform.files().installDir());
    }

    display::ClipLibrary library;
    display::Stage stage;
    save::MySqlLite so;
};

/// The advert slots that the screens show, in the order in which they are suspended and resumed.
struct AdvertSlots {
    adverts::Ad& fotter;
    adverts::Ad& rectan450;
    adverts::Ad& rectan600;
    adverts::Ad& rectan540;
};

} // namespace

/// Each member may use those above it for as long as it lives. The scenes, which use them all, go first.
class Main::Parts {
public:
    Parts(platform::Platform& platform, Settings settings);

    frame::Services& services() { return services_; }

private:
    AdvertSlots setUpAdverts();
    void _get_file() { textManager_.addFile(script::Pro::STAGE_FILE_NAME); }
    void writeFirstRunDefaults();
    void reportInstall();
    void startFirstSwitch();
    bool prepareFirstScene();
    bool readStageFile();

    platform::Platform& platform_;
    Settings settings_;
    outreach::MyDB myDB_{platform_};
    outreach::MyMovie myMovie_{platform_};
    Foundation base_{platform_, settings_};
    save::MySqlLite& so_ = base_.so;

    // The adverts have buttons and pause the music, so these two come before them.
    toolkit::MyClickManager myClickManager_{platform_.loop(), base_.stage, PRESS_BRIGHTNESS};
    sound::SoundMaster soundMaster_{platform_, settings_, so_};
    adverts::AdManager adManager_{
        {platform_, base_.stage, base_.library, settings_, myClickManager_, soundMaster_}};
    AdvertSlots slots_ = setUpAdverts();

    outreach::MyTweet myTW_{platform_, settings_.domain, settings_.appName, settings_.appPrefix};
    save::MyFileManager myFileManager_{so_, platform_.clock()};
    script::TextManager textManager_{platform_};
    script::Pro pro_{textManager_, myFileManager_};
    std::optional<script::StageFileReader> stageReader_;
    bool stageFileRefused_ = false;
    adverts::VideoRewardsPlus videoRewards_{adManager_};

    frame::Services services_{
        .platform = platform_,
        .stage = base_.stage,
        .library = base_.library,
        .settings = settings_,
        .so = so_,
        .myFileManager = myFileManager_,
        .myClickManager = myClickManager_,
        .soundMaster = soundMaster_,
        .textManager = textManager_,
        .pro = pro_,
        .sceneController = sceneController_,
        .adManager = adManager_,
        .ad_fotter = slots_.fotter,
        .ad_rectan_450 = slots_.rectan450,
        .ad_rectan_600 = slots_.rectan600,
        .ad_rectan_540 = slots_.rectan540,
        .videoRewards = videoRewards_,
        .myTW = myTW_,
        .toSceneVideoVisChecker = [this](frame::SceneId id) { forcedInterstitial_.toSceneVideoVisChecker(id); },
    };
    frame::ForcedInterstitial forcedInterstitial_{services_};
    frame::MainShori mainShori_{services_};
    frame::SceneController sceneController_{services_};
};

Main::Parts::Parts(platform::Platform& platform, Settings settings)
    : platform_(platform), settings_(std::move(settings)) {
    sceneController_.set_fps_ok_per(80);
    sceneController_.set_fps_ok_sec(1);
    registerScenes(services_);
    soundMaster_.muteSet();
    base_.library.onSoundCue = [this](const std::string& name) { soundMaster_.playSE(name); };
    _get_file();
    videoRewards_.create();
    writeFirstRunDefaults();
    reportInstall();
    startFirstSwitch();
}

AdvertSlots Main::Parts::setUpAdverts() {
    adManager_.suspendApp = [this] { mainShori_._chudan(); };
    adManager_.resumeApp = [this] { mainShori_._active(); };
    adManager_.call_zengamen_ng = adManager_.call_zengamen_stop =
        adManager_.call_appJisha_stop = [this] { adManager_._adActiveAll(); };

    display::ClipLibrary& library = base_.library;
    adManager_.useJishaZengamen();
    adManager_.useJishaWall(library.make("JishaHikei"), library.make("JishaCloseBtn"),
                            library.make("JishaTitle"));
    adManager_.useInterAdMC();
    adManager_.useInterMovie([this] { forcedInterstitial_.interMovieReset(); });

    adverts::InterAdMC& overlay = *adManager_.interAdMC;
    overlay.setSceneChangeDispCnt(frame::ForcedInterstitial::OUT_OF_REACH);
    overlay.setSceneChangeDispSec(frame::ForcedInterstitial::OUT_OF_REACH);
    overlay.setHouchiDispSec(IDLE_ADVERT_SECONDS);
    // No interstitial comes before the player has seen the title once.
    const bool titleSeen = so_.getInt("op") == 1;
    overlay.setSceneChangeOn(titleSeen);
    overlay.setHouchiOn(titleSeen);
    overlay.setChudanFukkiOn(titleSeen);

    return {adManager_.addFotter(), adManager_.addRectangle(450), adManager_.addRectangle(600),
            adManager_.addRectangle(540)};
}

void Main::Parts::writeFirstRunDefaults() {
    if (so_.getInt("ini") != 0)
        return;
    for (const char* key : {"op", "ed", "soundNg", "review"})
        so_.data[key] = 0;
    so_.data["ini"] = 1;
    myFileManager_.initData();
    so_.flush();
}

void Main::Parts::reportInstall() {
    using outreach::MyDB;
    if (so_.getInt("install") == 0)
        myDB_._install(settings_.domain, settings_.appPrefix, so_,
                       platform_.system().device().isIOS() ? MyDB::OS_IOS : MyDB::OS_OTHER);
}

void Main::Parts::startFirstSwitch() {
    // The title should come as soon as it can, even if its first frames stutter.
    sceneController_.onetime_set_fps_ok_per(60);
    sceneController_.onetime_set_fps_ok_sec(0.1);
    sceneController_.prepareFirstScene = [this] { return prepareFirstScene(); };
    sceneController_.toScene(frame::SceneId::TitleScene);
}

/// False while the stage file is still loading or being read, and for good if it cannot be played.
bool Main::Parts::prepareFirstScene() {
    const std::string fileName = script::Pro::STAGE_FILE_NAME;
    if (stageFileRefused_ || textManager_.isLoading(fileName))
        return false;
    try {
        if (!readStageFile())
            return false;
    } catch (const script::StageFileError& error) {
        stageReader_.reset();
        stageFileRefused_ = true;
        const platform::Path file = platform_.files().installDir() / "textfile" / fileName;
        platform_.system().warn("cannot play " + file.string() + ": " + error.what());
        platform_.system().quit(EXIT_FAILURE);
        return false;
    }
    stageReader_.reset();
    textManager_.clearAllText();
    return true;
}

/// Reads a part of the stage file; true once the whole of it is read and checked. Throws `StageFileError`.
bool Main::Parts::readStageFile() {
    const std::string fileName = script::Pro::STAGE_FILE_NAME;
    if (!stageReader_) {
        adManager_.ad_id = myTW_.get_ad_id();
        const std::string_view text = textManager_.getLoadText(fileName);
        if (text.empty())
            throw script::StageFileError("the file is missing, unreadable or empty");
        stageReader_.emplace(text);
    }
    if (!stageReader_->readSome(STAGE_FILE_BYTES_PER_FRAME))
        return false;
    pro_.stagesTextObject = stageReader_->finish();
    return true;
}

Main::Main(platform::Platform& platform, Settings settings)
    : parts_(std::make_unique<Parts>(platform, std::move(settings))) {}

Main::~Main() = default;

frame::Services& Main::services() {
    return parts_->services();
}

} // namespace app
