/*
 * Switches scenes behind a loading clip and keeps up to two scenes waiting under the current one.
 * toScene, addScene and returnTo rearrange current_ and waiting_ and call sceneChange, which
 * starts the clip and hooks fpsCheck to the frame event. fpsCheck prepares clips while the screen
 * is covered, swaps the scenes, then holds until the gate passes and no interstitial shows, and
 * lets the new scene start. Scenes that go get _remove at once but stay in leaving_ until the swap
 * deletes them.
 */
#include "frame/SceneController.h"

#include "adverts/AdManager.h"
#include "display/ClipLibrary.h"
#include "outreach/KwPushIOS.h"
#include "save/MySqlLite.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"

#include <stdexcept>

namespace frame {

namespace {

constexpr std::size_t MAX_WAITING = 2;

// Frames of the loading clip.
constexpr int COVER_FRAME = 2;
constexpr int SWAP_FRAME = 10;
constexpr int HOLD_FRAME = 11;
/// Clips of the coming scene compiled on each frame that the loading clip covers, so that building the scene
/// does not have to compile them all in one frame.
constexpr int PREPARED_EACH_FRAME = 12;

/// A scene's fault must not leave the rest of the app half suspended or half resumed.
void callIgnoringErrors(toolkit::IFScene& scene, void (toolkit::IFScene::*operation)()) {
    try {
        (scene.*operation)();
    } catch (const std::exception&) {
    }
}

} // namespace

SceneController::SceneController(Services& services)
    : services_(services), loading_(services.library.make("Loading")), interstitials_(services),
      gate_(services.platform.clock()) {
    loading_->clip("_in").gotoAndStop(1);
}

SceneController::~SceneController() = default;

void SceneController::toScene(SceneId id, bool interAD_display) {
    if (interAD_display) {
        if (current_.scene)
            interstitials_.countChance();
        interstitials_.cm_disp_check_jizen();
    }
    // Unlike addScene and returnTo, this does not check for a running switch, so a new call
    // replaces it.
    dismiss(waiting_.size());
    current_.id = id;
    sceneChange(false, interAD_display);
}

void SceneController::addScene(SceneId id, bool interAD_display) {
    if (isSwitching())
        return;
    if (waiting_.size() == MAX_WAITING)
        throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    if (interAD_display)
        interstitials_.countChance();
    if (current_.scene)
        waiting_.emplace_back(std::move(current_)).scene->_taiki();
    current_ = {id, nullptr};
    sceneChange(false, interAD_display);
}

void SceneController::returnTo(std::size_t depth, bool interAD_display) {
    if (isSwitching() || waiting_.size() < depth)
        return;
    if (interAD_display)
        interstitials_.countChance();
    // depth counts from 1: with two waiting, returnTo(2) dismisses the current scene and the upper
    // one and takes back the lower.
    dismiss(depth - 1);
    current_ = std::move(waiting_.back());
    waiting_.pop_back();
    sceneChange(true, interAD_display);
}

/// Tells the current scene and so many waiting ones to go.
void SceneController::dismiss(std::size_t waitingCount) {
    if (current_.scene) {
        lastLeft_ = current_.id;
        leaving_.emplace_back(std::move(current_.scene))->_remove();
    }
    for (; waitingCount > 0; --waitingCount) {
        leaving_.push_back(std::move(waiting_.back().scene));
        waiting_.pop_back();
        leaving_.back()->_remove();
    }
}

void SceneController::sceneChange(bool returning, bool interAD_display) {
    phase_ = Phase::Covering;
    returning_ = returning;
    allowsInterstitial_ = interAD_display;
    sceneSuspended_ = false;
    interstitials_.closeAll();

    // The demand for the next switch wins over the standing one, for share and seconds separately.
    gate_.open({nextDemand_.share > 0 ? nextDemand_.share : standingDemand_.share,
                nextDemand_.seconds > 0 ? nextDemand_.seconds : standingDemand_.seconds},
               services_.settings.fps);
    check_ = services_.platform.loop().frame.connect([this] { fpsCheck(); });
    if (!returning)
        services_.library.prepare(sceneName(*current_.id));
    services_.stage.root().addChild(loading_);
    loading_->gotoAndPlay(COVER_FRAME);
    services_.soundMaster.sm.no_play_del_all();
}

void SceneController::fpsCheck() {
    if (services_.settings.chudanFlg)
        return;
    gate_.countFrame();

    if (phase_ == Phase::Covering) {
        // What the first scene needs is got ready on the covered frames too, a part on each.
        if (prepareFirstScene && prepareFirstScene())
            prepareFirstScene = nullptr;
        if (loading_->currentFrame() < SWAP_FRAME) {
            services_.library.prepareSome(PREPARED_EACH_FRAME);
            return;
        }
        loading_->stop();
        // The stopped clip stays at this frame, so the swap is tried again on later frames until
        // the first scene is prepared.
        if (prepareFirstScene)
            return;
        swapScenes();
    }

    const bool held = interstitials_.isShowing();
    if (held)
        gate_.excuse();
    // The order counts: passed may start a new window, and cm_disp_check, which may start an
    // advert, runs only when the scene could otherwise start. If an advert does start, the scene
    // waits until it is gone.
    if (gate_.passed() && !held && !interstitials_.cm_disp_check(allowsInterstitial_))
        startScene();
}

void SceneController::swapScenes() {
    phase_ = Phase::Holding;
    // The old scenes go before the new one is built. The loading clip is then added again to lie
    // above the new view, and a showing overlay above that.
    beforeSceneDelete();
    targetSceneCreate();
    services_.so.backupEXE();
    services_.stage.root().addChild(loading_);
    loading_->gotoAndStop(HOLD_FRAME);
    interstitials_.raiseOverlay();
}

void SceneController::beforeSceneDelete() {
    // The exchanged list lives until the loop ends, so no scene in it is destroyed before all have
    // had _delete.
    for (const auto& scene : std::exchange(leaving_, {})) {
        scene->_delete();
        services_.myClickManager.removeEventListenerAll(scene->view());
        scene->view().removeFromParent();
    }
    // The waiting scene lives on; only its view leaves the display, until targetSceneCreate adds
    // it again on return.
    if (const toolkit::IFScene* covered = getTaikiScene())
        covered->view().removeFromParent();
}

void SceneController::targetSceneCreate() {
    if (!returning_) {
        const auto factory = factories_.find(*current_.id);
        if (factory == factories_.end())
            throw std::logic_error("★ERROR:" + std::string(sceneName(*current_.id)) +
                                   "はシーンコントローラーに登録されていません！！");
        current_.scene = factory->second();
    }
    services_.stage.root().addChild(current_.scene->view());
}

void SceneController::startScene() {
    // The switch's state is settled before the scene runs, so a toScene called from _start or
    // _fukki begins a switch that nothing here undoes.
    phase_ = Phase::Idle;
    check_.reset();
    nextDemand_ = {};
    loading_->play();
    loading_->clip("_in").gotoAndStop(1);
    if (returning_)
        current_.scene->_fukki();
    else
        current_.scene->_start();
}

const SceneController::Slot& SceneController::waiting(std::size_t depth) const {
    static const Slot EMPTY;
    // Depth 1 is the scene put to wait last; a depth beyond the list gives an empty slot.
    return depth <= waiting_.size() ? waiting_[waiting_.size() - depth] : EMPTY;
}

toolkit::IFScene* SceneController::getParentScene(const display::Node& node) const {
    return current_.scene && node.isInside(current_.scene->view()) ? current_.scene.get() : nullptr;
}

void SceneController::push_display() {
    // The flag is saved, so registration is not repeated in later runs with the same save.
    if (services_.platform.system().device().isAndroid() || services_.so.getInt("pushFlg") != 0)
        return;
    const toolkit::Settings& settings = services_.settings;
    push_ = std::make_unique<outreach::KwPushIOS>(services_.platform, settings.push_app_id,
                                                  settings.push_client_id, settings.push_domain);
    push_->_regist();
    services_.so.data["pushFlg"] = 1;
    services_.so.flush();
    ++services_.adManager.zengamenCnt; // The prompt takes the place of the own full-screen advert.
    // MainShori reads this on the next resume and leaves out the adverts if it is not zero.
    ++pushCnt;
}

void SceneController::_chudan() {
    gate_.excuse();
    if (toolkit::IFScene* scene = getStartScene()) {
        // Remembers that this scene was told to pause, so that _active resumes no other;
        // sceneChange clears it because the coming scene was not paused.
        sceneSuspended_ = true;
        callIgnoringErrors(*scene, &toolkit::IFScene::_chudan);
    }
}

void SceneController::_active() {
    if (std::exchange(sceneSuspended_, false))
        callIgnoringErrors(*current_.scene, &toolkit::IFScene::_active);
}

} // namespace frame
