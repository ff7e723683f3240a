#pragma once

#include "frame/FrameRateGate.h"
#include "frame/InterstitialCheck.h"
#include "frame/Services.h"
#include "toolkit/IFScene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace outreach {
class KwPushIOS;
}

namespace frame {

/// Owns the scenes and performs every change of screen: it plays the loading clip, swaps the scenes while that
/// covers the screen, holds until the display runs smoothly and no interstitial is up, and then starts the new
/// scene. Up to two scenes may wait, off the display, under the current one.
class SceneController {
public:
    using Factory = std::function<std::unique_ptr<toolkit::IFScene>()>;

    explicit SceneController(Services& services);
    ~SceneController();

    /// A later factory for the same scene replaces the earlier one.
    void registScence(SceneId id, Factory factory) { factories_[id] = std::move(factory); }
    /// Asked on every frame of the first switch, until it answers true; the scene is not built before.
    std::function<bool()> prepareFirstScene;

    // The frame-rate gate: so many per cent of the frames within so many seconds.
    void set_fps_ok_per(int percent = 80) { standingDemand_.share = percent / 100.0; }
    void set_fps_ok_sec(double seconds = 0.5) { standingDemand_.seconds = seconds; }
    // The same for the next switch only.
    void onetime_set_fps_ok_per(int percent = 80) { nextDemand_.share = percent / 100.0; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { nextDemand_.seconds = seconds; }

    // Requests. `interAD_display` says whether the switch may show an interstitial. While a switch is under
    // way only `toScene` is heard, and a return with no scene to return to is never heard.

    /// Replaces the current scene and all waiting ones.
    void toScene(SceneId id, bool interAD_display = true);
    /// Opens a scene and lets the current one wait. Throws if two are waiting already.
    void addScene(SceneId id, bool interAD_display = true);
    /// Discards the current scene and brings back the one that waits under it.
    void toTaikiFukki(bool interAD_display = true) { returnTo(1, interAD_display); }
    /// Discards that one too and brings back the second waiting scene.
    void toTaikiAndTaikiFukki(bool interAD_display = true) { returnTo(2, interAD_display); }

    /// The first and the second waiting scene; null for none.
    toolkit::IFScene* getTaikiScene() const { return waiting(1).scene.get(); }
    toolkit::IFScene* getTaikiAndTaikiScene() const { return waiting(2).scene.get(); }
    std::optional<SceneId> getTaikiClass() const { return waiting(1).id; }
    std::optional<SceneId> getTaikiAndTaikiClass() const { return waiting(2).id; }
    /// The current scene once it has started; nothing during a switch.
    toolkit::IFScene* getStartScene() const { return isSwitching() ? nullptr : current_.scene.get(); }
    std::optional<SceneId> getStartClass() const { return isSwitching() ? std::nullopt : current_.id; }
    /// The first waiting scene, or else the one that left last.
    std::optional<SceneId> getBeforeClass() const { return waiting_.empty() ? lastLeft_ : getTaikiClass(); }
    /// The current scene, if the node lies inside it.
    toolkit::IFScene* getParentScene(const display::Node& node) const;

    /// Asks for permission to send notifications, once for each install and never on Android.
    void push_display();
    /// Prompts since the last resume. The prompt itself suspends the app, and no advert should greet its end.
    int pushCnt = 0;

    /// Pass the app's suspension and resume on to the started scene.
    void _chudan();
    void _active();

private:
    enum class Phase { Idle, Covering, Holding };

    struct Slot {
        std::optional<SceneId> id;
        std::unique_ptr<toolkit::IFScene> scene; ///< Of the current slot, null until the swap has built it.
    };

    bool isSwitching() const { return phase_ != Phase::Idle; }
    /// Counts from 1, the most recent. An empty slot if fewer wait.
    const Slot& waiting(std::size_t depth) const;
    void returnTo(std::size_t depth, bool interAD_display);
    void dismiss(std::size_t waitingCount);
    void sceneChange(bool returning, bool interAD_display);
    void fpsCheck();
    void swapScenes();
    void beforeSceneDelete();
    void targetSceneCreate();
    void startScene();

    Services& services_;
    std::map<SceneId, Factory> factories_;
    display::ClipPtr loading_;
    InterstitialCheck interstitials_;
    FrameRateGate gate_;
    FrameRateGate::Demand standingDemand_{0.8, 0.5};
    FrameRateGate::Demand nextDemand_; ///< Where it is 0, the standing demand holds.

    Slot current_;
    std::vector<Slot> waiting_;                              ///< The most recent last.
    std::vector<std::unique_ptr<toolkit::IFScene>> leaving_; ///< Told to go, and deleted at the swap.
    std::optional<SceneId> lastLeft_;
    bool sceneSuspended_ = false;

    Phase phase_ = Phase::Idle;
    bool returning_ = false;
    bool allowsInterstitial_ = false;
    platform::Connection check_;
    std::unique_ptr<outreach::KwPushIOS> push_;
};

} // namespace frame
