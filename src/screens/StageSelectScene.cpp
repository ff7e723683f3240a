/*
 * Lets the player page through the stages and start one, and plays the news that a stage has
 * opened. The constructor looks for a special stage that is due, `startOpening` saves it and picks
 * the first page, and a chain of callbacks then runs stamp, slides and title reveal. The news
 * waits in the save data and is cleared as it is taken up. `stageNo_` is the page shown or
 * arriving; `stampCon_` and `revealCon_` hold a value only while their animation is under way, and
 * jumps to another page are refused meanwhile.
 */
#include "screens/StageSelectScene.h"

#include "adverts/AdManager.h"
#include "display/ClipLibrary.h"
#include "frame/SceneController.h"
#include "save/MyFileManager.h"
#include "save/MySqlLite.h"
#include "screens/MenuParts.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "toolkit/KUtil.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"

namespace screens {
namespace {

using save::StageStatus;
using script::Pro;

/// The stages that certain endings open once the stage before is cleared, in the order they are tried.
constexpr int STAGES_OPENED_BY_ENDINGS[] = {6, 12, 13, 9};
constexpr int LAST_STAGE = Pro::MAX_STAGE_COUNT;
/// The share of all endings that opens the last stage.
constexpr double LAST_STAGE_SHARE = 0.78;

/// The value of the save key "review" while the question is due.
constexpr int REVIEW_DUE = 1;
/// Where the stamp and the reveal begin.
constexpr int FIRST_MOVING_FRAME = 2;

bool isStage(int stageNo) {
    return stageNo >= 1 && stageNo <= LAST_STAGE;
}

/// The first special stage that is still shut although its conditions hold; 0 for none.
int findDueSpecialStage(save::MyFileManager& progress, const Pro& pro) {
    const auto isCleared = [&](int stageNo) {
        return progress.getStagesStatus(stageNo) == StageStatus::CLEAR || progress.getNormalClears(stageNo);
    };
    // Stage 6, for example, needs stage 5 cleared and its own check in `Pro` passed. The first
    // match ends the search, so at most one stage is found.
    for (const int stageNo : STAGES_OPENED_BY_ENDINGS)
        if (!isStageOpen(progress, stageNo) && isCleared(stageNo - 1) && pro.specialStageCheck(stageNo))
            return stageNo;
    // The last stage asks for 78 percent of the endings or more, and not for a cleared stage
    // before it.
    return !isStageOpen(progress, LAST_STAGE) && pro.getEndingPer() >= LAST_STAGE_SHARE ? LAST_STAGE : 0;
}

} // namespace

StageSelectScene::StageSelectScene(frame::Services& services)
    : BaseScene(services, "StageSelectScene"), popupView_(view().clip("popupView")),
      headerCon_(services, view().clip("headerMC")), hintCon_(services, popupView_, view().clip("hintPop")),
      reviewCon_(services.adManager.context(), services.so, popupView_, view().clip("reviewPop1"),
                 view().clip("reviewPop2"), view().clip("thunkPop")),
      videoRewardCon_(services, view().clip("videoRewardPop"), popupView_),
      collectionScroll_(services, view().clip("collectionScroll")), film_(services, view()),
      specialStageNo_(findDueSpecialStage(services.myFileManager, services.pro)),
      gotoHidden_(services.myFileManager.getHiddenStageFlg()) {
    popupView_._init(view());

    const toolkit::DisplayFit fit = services_.settings.fit();
    toolkit::KUtil::moveDown(view(), {"headerMC"}, -fit.header);
    toolkit::KUtil::moveDown(view(), {"footerMC"}, fit.footer);
    toolkit::KUtil::moveDown(view(), {"leftArrow", "rightArrow", "releaseDetail"}, fit.nearBottom);

    // The cover is added last and so lies over the other children while `_start` goes straight on
    // to the hidden story.
    if (gotoHidden_) {
        const display::ClipPtr cover = services_.library.make("BlackBack");
        cover->setPosition(toolkit::Settings::stageWidth / 2.0, toolkit::Settings::stageHeight / 2.0);
        view().addChild(cover);
    }
}

void StageSelectScene::_start() {
    if (gotoHidden_) {
        playStage(script::HIDDEN_STORY_STAGE);
        return;
    }
    services_.ad_fotter._start();
    BaseScene::_start();
    services_.soundMaster.playBGM(MENU_BGM);
    registerButtons();
    startOpening();
    showArrows(view(), stageNo_, LAST_STAGE);

    if (services_.so.getInt("review") == REVIEW_DUE && services_.adManager.sinsaCheck())
        reviewCon_.startShowPop1();
    if (services_.myFileManager.getCanLoginBonus()) {
        videoRewardCon_.startShowViewWithNTicket();
        services_.myFileManager.setLoginBonus();
    }
}

void StageSelectScene::play_loop() {
    // The stamp steps before the film, so a slide that starts when the stamp ends already moves in
    // that frame.
    popupView_.play_loop();
    if (stampCon_)
        stampCon_->play_loop();
    film_.play_loop();
    collectionScroll_.play_loop();
    if (revealCon_)
        revealCon_->play_loop();
}

void StageSelectScene::_remove() {
    BaseScene::_remove();
    services_.adManager._adStopAll();
    detachPlayLoop();
    services_.myClickManager.removeEventListenerAll(view());
    // The music plays on when the player leaves for another menu, and stops here only if
    // `playStage` set the flag.
    if (isStopBGM_)
        services_.soundMaster.stopBGM();
    // A slide may still be under way, and its sound is otherwise stopped on arrival.
    services_.soundMaster.stopSE("film");
}

void StageSelectScene::registerButtons() {
    toolkit::MyClickManager& clicks = services_.myClickManager;
    clicks.addEventListener(view().node("stageSelectButton"), lifetime_, [this] {
        if (isLocked(stageNo_))
            return;
        services_.soundMaster.playSE("decide");
        playStage(stageNo_);
    });
    clicks.addEventListener(view().node("rightArrow"), lifetime_, [this] { onArrow(+1); });
    clicks.addEventListener(view().node("leftArrow"), lifetime_, [this] { onArrow(-1); });
    clicks.addEventListener(view().node("releaseDetail.toHint"), lifetime_,
                            [this] { hintCon_.startShowPop(stageNo_); });
    headerCon_.addEventListenerForPageButton([this] { collectionScroll_.open(); });
    collectionScroll_.selectFunc = [this](int stageNo) { setPageInfo(stageNo); };
    collectionScroll_.isStageSelectMode = true;
}

void StageSelectScene::playStage(int stageNo) {
    isStopBGM_ = true;
    // Set before the change of scene, because `PomriScene` reads it in its constructor.
    services_.pro.selectedStageNo = stageNo;
    services_.sceneController.toScene(frame::SceneId::PomriScene, false);
    services_.myFileManager.setLastStageNo(stageNo);
}

bool StageSelectScene::isLocked(int stageNo) const {
    return !isStageOpen(services_.myFileManager, stageNo);
}

void StageSelectScene::startOpening() {
    save::MyFileManager& progress = services_.myFileManager;
    if (specialStageNo_ != 0) {
        // The reveal is noted before the stage is opened. If the app stopped in between, the stage
        // would still be found due next time; the other way round it would be open with its reveal
        // lost.
        progress.setNeedNewReleaseAnime(specialStageNo_);
        progress.setStagesStatus(specialStageNo_, StageStatus::YET_ENTER);
    }

    // A released stage goes before a new one, whose slides follow when the reveal ends.
    if (const int released = progress.getNeedNewReleaseAnime(); released != 0) {
        progress.setNeedNewReleaseAnime(0);
        // Must precede `revealTitle`, as `setPageInfo` does nothing while `revealCon_` is set.
        setPageInfo(released);
        revealTitle();
        return;
    }

    setPageInfo(progress.getLastStageNo());
    if (progress.getNeedNewStageAnime() != 0)
        startStamp();
}

void StageSelectScene::startStamp() {
    display::Clip* stamp = film_.playStamps();
    if (!stamp) {
        // The app was killed after noting the new stage and before noting the clear.
        startNewStageSlides();
        return;
    }
    // The controls stay off through stamp and slides until `revealTitle` turns them on by way of
    // `finishStageAnime`.
    enablePageControls(false);
    stampCon_.emplace(*stamp);
    stampCon_->startAnimationWithNumber(FIRST_MOVING_FRAME);
    stampCon_->finishFunc = [this] {
        stampCon_.reset();
        startNewStageSlides();
    };
}

void StageSelectScene::startNewStageSlides() {
    const int newStageNo = services_.myFileManager.getNeedNewStageAnime();
    if (newStageNo == 0)
        return;
    // Cleared before the slides begin, so when the reveal at their end calls this method again, it
    // finds 0 and stops.
    services_.myFileManager.setNeedNewStageAnime(0);
    loopNextPage(newStageNo);
}

/// Slides a page at a time until the new stage is shown, and reveals its title.
void StageSelectScene::loopNextPage(int newStageNo) {
    if (stageNo_ == newStageNo) {
        revealTitle();
        return;
    }
    // From page 3 to new stage 5: slide to 4, call again, slide to 5, call again and reveal.
    // `startSlide` has already moved `stageNo_` on, so the test below holds during the last slide,
    // and the title arrives hidden.
    startSlide(newStageNo > stageNo_ ? +1 : -1, [this, newStageNo] { loopNextPage(newStageNo); });
    if (stageNo_ == newStageNo)
        film_.hideTitle();
}

void StageSelectScene::revealTitle() {
    revealCon_.emplace(film_.makeReveal());
    revealCon_->startAnimationWithNumber(FIRST_MOVING_FRAME);
    revealCon_->finishFunc = [this] {
        revealCon_.reset();
        startNewStageSlides();
    };
    services_.soundMaster.playSE("newStage");
    // The controls come back while the reveal is still running, which is why `onArrow` has to deal
    // with one.
    finishStageAnime();
}

void StageSelectScene::onArrow(int step) {
    if (film_.isSliding() || !isStage(stageNo_ + step))
        return;
    // The slide takes a running reveal off the screen, where it would never end. A new stage that was to follow
    // it stays pending for the next visit.
    revealCon_.reset();
    startSlide(step, [this] { finishStageAnime(); });
}

void StageSelectScene::setPageInfo(int stageNo) {
    // A jump now would leave the film showing one stage while a tap starts another.
    if (stampCon_ || revealCon_ || film_.isSliding())
        return;
    stageNo_ = stageNo;
    film_.show(stageNo_);
    showArrows(view(), stageNo_, LAST_STAGE);
    openJouken();
}

void StageSelectScene::startSlide(int step, platform::Callback arrived) {
    // `slide` needs the old page, so `stageNo_` changes after it.
    film_.slide(stageNo_, stageNo_ + step, std::move(arrived));
    stageNo_ += step;
    enablePageControls(false);
    services_.soundMaster.playSE("film");
    view().node("releaseDetail").setVisible(false);
}

void StageSelectScene::finishStageAnime() {
    enablePageControls(true);
    showArrows(view(), stageNo_, LAST_STAGE);
    services_.soundMaster.stopSE("film");
    openJouken();
}

// The arrows keep their visibility; only their taps are switched.
void StageSelectScene::enablePageControls(bool enabled) {
    for (const char* control : {"leftArrow", "rightArrow", "stageSelectButton"})
        services_.myClickManager.setClickFlg(view().node(control), enabled);
}

/// Shows what a locked page asks for, with a tick on each ending that was seen.
void StageSelectScene::openJouken() {
    display::Clip& panel = view().clip("releaseDetail");
    panel.setVisible(isLocked(stageNo_));
    panel.gotoAndStop(stageNo_);
    // Entry 0 is not used: entry 1 belongs to `check1`. An empty answer leaves the checks as they
    // are.
    const std::vector<bool> met = services_.pro.specialStageJouken(stageNo_);
    for (std::size_t i = 1; i < met.size(); ++i)
        panel.clip("check" + std::to_string(i)).gotoAndStop(met[i] ? "met" : "unmet");
}

} // namespace screens
