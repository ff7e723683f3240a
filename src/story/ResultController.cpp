/*
 * Records the outcome of a stage and brings in the view that suits it, as a chain of animations in
 * which each step's finish callback starts the next. A miss plays the stage name, the title, the
 * advert's backing and the buttons; the other outcomes join the chain at the backing. `play_loop`
 * drives whichever step is current. `showPop_` and `result_` are set at the start of a showing,
 * and the later steps and the button handlers all read them. Retry and stage select stay disabled
 * until the chain has ended.
 */
#include "story/ResultController.h"

#include "adverts/AdManager.h"
#include "display/TextField.h"
#include "frame/Services.h"
#include "sound/SoundMaster.h"
#include "stage/CommentPopController.h"
#include "stage/EndingLook.h"
#include "stage/VideoRewardController.h"
#include "story/ResultParts.h"
#include "story/StageRules.h"
#include "toolkit/MyClickManager.h"

namespace story {

using script::ResultStatus;

namespace {

/// Where a part of a view waits, and from where it plays.
constexpr int START_FRAME = 2;
/// The frame of the miss title that sets off the effect over it.
constexpr int TITLE_EFFECT_FRAME = 7;

constexpr const char* RETRY_BUTTON = "buttons.retryAnime.retryButton";
constexpr const char* STAGE_BUTTON = "buttons.stageAnime.stageButton";
/// The parts that come in together with the buttons.
constexpr const char* LATE_PARTS[] = {"endingInfo", "commentButton", "videoRewardButton", "shareButton"};

/// A title given as this number stands for a speaker's label.
constexpr int FRIEND_TITLE_NUMBER = 5;
constexpr const char* FRIEND_TITLE = "カノ友";

} // namespace

// `showPop_` starts out as the clear view, so it refers to a view even before the first result.
// The release view comes later, through `setReleasePop`, which registers its buttons itself.
ResultController::ResultController(frame::Services& services, display::Clip& scene,
                                   stage::CommentPopController& commentCon,
                                   stage::VideoRewardController& videoRewardCon)
    : services_(services), scene_(scene), resultPop_(scene.clip("resultView")),
      missPop_(scene.clip("missView")), normalPop_(scene.clip("normalView")), showPop_(resultPop_.shared()),
      commentCon_(commentCon), videoRewardCon_(videoRewardCon), share_(services, scene) {
    for (display::Clip* pop : {&resultPop_, &missPop_, &normalPop_})
        registerButtons(*pop);
}

// The same five paths are looked up in every view, so a release view must be built with the same
// button names as the others.
void ResultController::registerButtons(display::Clip& pop) {
    const auto add = [&](const char* path, Step handler) {
        display::Clip& button = pop.clip(path);
        button.setTouchChildren(false);
        services_.myClickManager.addEventListener(button, lifetime_, [this, handler] { (this->*handler)(); });
    };
    add(RETRY_BUTTON, &ResultController::onRetryButton);
    add(STAGE_BUTTON, &ResultController::onStageButton);
    add("commentButton", &ResultController::onCommentButton);
    add("videoRewardButton", &ResultController::onVideoRewardButton);
    add("shareButton", &ResultController::onShareButton);
}

void ResultController::play_loop() {
    // Empty until the first result is shown, when there is nothing to drive.
    if (startAnime_)
        startAnime_->play_loop();
}

void ResultController::setReleasePop(display::ClipPtr pop) {
    // The old view gives up its listeners and its place before the new one comes in. This also
    // keeps the index below right: if the old view is at 3 and `resultPop_` at 4, the removal
    // moves `resultPop_` to 3, and the new view goes in there. `pop` must not be null, as it is
    // used without a check.
    if (releasePop_) {
        services_.myClickManager.removeEventListenerAll(*releasePop_);
        releasePop_->removeFromParent();
    }
    releasePop_ = std::move(pop);
    releasePop_->setName("releaseView");
    releasePop_->setVisible(false);
    scene_.addChildAt(releasePop_, scene_.childIndex(resultPop_));
    registerButtons(*releasePop_);
}

display::Clip& ResultController::popFor(ResultStatus kind) const {
    switch (kind) {
    case ResultStatus::CLEAR:
        return resultPop_;
    case ResultStatus::NORMAL:
        return normalPop_;
    case ResultStatus::RELEASE:
        // A release result can come without a view of its own having been set, and then borrows
        // the clear view.
        return releasePop_ ? *releasePop_ : resultPop_;
    default:
        return missPop_;
    }
}

void ResultController::startStageNameAnime(ResultStatus resultStatus, const script::TalkRow& endTalkArray,
                                           int stageID) {
    result_ = {resultStatus, stageID, endTalkArray[script::TextID::ATTR].toInt(),
               endTalkArray[script::TextID::ATTR2].toInt()};
    // The result is recorded before anything moves. The answer is kept because the heroine's flash
    // and the "new" mark both depend on it later.
    isNewEnd_ = recordResult(result_, services_.myFileManager, services_.so);

    // This has to come before the calls below, which all work on `showPop_`.
    showPop_ = popFor(resultStatus).shared();
    setStartAnimeBefore();
    letterPop();
    enableExits(false);
    showPop_->setVisible(true);
    for (const char* strip : {"filmLeft", "filmRight"})
        showPop_->addChildAt(scene_.node(strip), 1);

    // The title and the backing are held at their first frame until their turn in the chain comes.
    if (isMiss()) {
        showPop_->clip("titleAnime").gotoAndStop(START_FRAME);
        showPop_->clip("adBackAnime").gotoAndStop(START_FRAME);
        return playStep("stageNameAnime", &ResultController::startTitleAnime);
    }

    // The band has brought the name and the title in already.
    for (const char* name : {"stageNameAnime", "titleAnime"}) {
        display::Clip& part = showPop_->clip(name);
        // Puts the part one short of its frame count, so a part of 30 frames rests at 29.
        part.gotoAndStop(part.totalFrames() - 1);
    }
    // Hidden until the buttons come in. The miss view is not asked for this clip, here or there.
    showPop_->clip("clearEffect").setVisible(false);
    if (resultStatus == ResultStatus::CLEAR)
        showHeroine();
    else if (resultStatus == ResultStatus::RELEASE)
        showPop_->clip("titleAnime.titleImage").gotoAndStop(secretTitleFrame(stageID));
    startAdBackAnime();
}

// A view may still stand as an earlier result left it, so the buttons are rewound and the parts
// that come in late are hidden again.
void ResultController::setStartAnimeBefore() {
    showPop_->clip("buttons").gotoAndStop(START_FRAME);
    showPop_->clip("newAnime").setVisible(false);
    showPop_->clip("titleEffect").setVisible(false);
    for (const char* name : LATE_PARTS)
        showPop_->clip(name).setVisible(false);
}

void ResultController::showHeroine() {
    display::Clip& title = showPop_->clip("titleAnime.titleImage");
    title.clip("kanojo").gotoAndStop(heroineOfClear(result_.stageNo, result_.endNo));

    // Neither the chat stage nor the last wins a new heroine.
    display::Clip& flash = title.clip("getanim");
    // A new ending on an ordinary stage shows the flash and plays it. On the chat stage it plays
    // unseen, and on the last stage, or for an ending already won, it is both hidden and stopped.
    const bool plays = isNewEnd_ && result_.stageNo != LAST_STAGE;
    flash.setVisible(plays && result_.stageNo != CHAT_STAGE);
    if (plays)
        flash.gotoAndPlay(1);
    else
        flash.stop();
}

void ResultController::letterPop() {
    // A title cell holding 5 is lettered as カノ友, while any other is lettered with its own text.
    const auto& [number, title] = services_.pro.stage(result_.stageNo).titleR;
    letterStageName(*showPop_, result_.kind, number.text(),
                    title.toNumber() == FRIEND_TITLE_NUMBER ? FRIEND_TITLE : title.text());
    stage::letterEnding(showPop_->clip("endingInfo"), services_.pro, result_.stageNo, result_.endNo);
}

// This covers just the two buttons that leave the scene. The comment, video and share buttons are
// held back by being hidden, and can be seen as soon as the last step starts.
void ResultController::enableExits(bool enabled) {
    for (const char* button : {RETRY_BUTTON, STAGE_BUTTON})
        services_.myClickManager.setClickFlg(showPop_->clip(button), enabled);
}

// The steps by which a view comes in.

void ResultController::playStep(const char* child, Step next) {
    // Replaces the animation of the step before. The callback is set before the start, so that the
    // way on is in place once frames begin to run.
    startAnime_.emplace(showPop_->clip(child));
    startAnime_->finishFunc = [this, next] { (this->*next)(); };
    startAnime_->startAnimationWithNumber(START_FRAME);
}

void ResultController::startTitleAnime() {
    // The step is started first, because `setMiddleAnime` below must reach the title's new
    // animation and not the one it replaces. The effect waits at frame 1.
    playStep("titleAnime", &ResultController::startAdBackAnime);
    display::Clip& effect = showPop_->clip("titleEffect");
    effect.gotoAndStop(1);
    startAnime_->setMiddleAnime(TITLE_EFFECT_FRAME, effect);
    effect.setVisible(true);
}

void ResultController::startAdBackAnime() {
    playStep("adBackAnime", &ResultController::startButtonsAnime);
    showAdBacking(showPop_->clip("adBackAnime.adBack"), services_.adManager.sinsaCheck());
}

// The last step of the chain. The late parts and the "new" mark run on their own, and only the end
// of `buttons` leads on to `finishResultAnime`.
void ResultController::startButtonsAnime() {
    startAdvert();
    showPop_->clip("titleEffect").setVisible(true);
    if (!isMiss())
        showPop_->clip("clearEffect").setVisible(true);
    showPop_->clip("newAnime").setVisible(isNewEnd_);
    showPop_->clip("newAnime").gotoAndPlay(START_FRAME);
    for (const char* name : LATE_PARTS) {
        showPop_->clip(name).setVisible(true);
        showPop_->clip(name).gotoAndPlay(START_FRAME);
    }
    playStep("buttons", &ResultController::finishResultAnime);
}

void ResultController::finishResultAnime() {
    enableExits(true);
    // Only a result on the chat stage brings the hidden story up to date, and not until its view
    // is complete.
    if (result_.stageNo == CHAT_STAGE)
        updateHiddenStory(services_.myFileManager);
}

// The buttons.

void ResultController::onRetryButton() {
    // Set ahead of the scene change, so that the new story scene can find it.
    services_.pro.startDash = true;
    services_.toSceneVideoVisChecker(frame::SceneId::PomriScene);
}

void ResultController::onStageButton() {
    services_.toSceneVideoVisChecker(frame::SceneId::StageSelectScene);
}

void ResultController::onCommentButton() {
    services_.soundMaster.playSE("button3");
    commentCon_.startShowPop(result_.stageNo, result_.endNo, stage::CommentMode::RESULT);
    // The advert is stopped while the comments are up, and closing them starts it again.
    commentCon_.finishFunc = [this] { startAdvert(); };
    services_.ad_rectan_540._stop();
}

void ResultController::onVideoRewardButton() {
    services_.soundMaster.playSE("button3");
    // The reward view is handed the advert's clip in the view now showing, which differs with the
    // outcome.
    videoRewardCon_.restartAd = showPop_->clip("ad").shared();
    videoRewardCon_.startShowView();
}

void ResultController::onShareButton() {
    services_.ad_rectan_540._stop();
    // The text is read back from the lettered `endingInfo`, so it relies on `letterPop` having run
    // for this result.
    share_.open(stage::endingShareText(showPop_->clip("endingInfo")), [this] { startAdvert(); });
}

// Used for the first showing and for each return from the comments or from sharing. The check is
// made anew every time, so an advert may stay away after an earlier one was shown.
void ResultController::startAdvert() {
    if (services_.adManager.sinsaCheck())
        services_.ad_rectan_540._start(showPop_->node("ad"));
}

} // namespace story
