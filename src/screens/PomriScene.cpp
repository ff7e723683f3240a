/*
 * Plays one stage by building the controllers on the clips of its view, linking them, and stepping
 * them in `play_loop`. `_start` picks an opening: the hidden story, the replay of an ending, a
 * retry that goes straight to the title, or the curtain and prologue. These paths pass control
 * along by finish callbacks until a story starts in `storyManager_`, which calls back when the
 * prologue ends or a further round is due. `vsStartText_` carries the starting point of the round
 * across those waits, and `stageID_` selects images, music and story names.
 */
#include "screens/PomriScene.h"

#include "adverts/AdManager.h"
#include "display/ClipLibrary.h"
#include "frame/SceneController.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "sound/SoundMaster.h"
#include "sound/SoundRegistry.h"
#include "story/StageRules.h"
#include "toolkit/KUtil.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/Settings.h"

namespace screens {

using script::Pro;

namespace {
constexpr const char* TALK_AREA = "dummyTalkButton";
constexpr const char* ROLLBACK_BUTTON = "talkMC.rollbackButton";
constexpr int CURTAIN_START_FRAME = 2;
} // namespace

// Assembly.

PomriScene::PomriScene(frame::Services& services)
    : BaseScene(services, "PomriScene"), stageID_(services.pro.selectedStageNo),
      vsStartText_(script::rootName(stageID_)), popupView_(child("popupView")),
      talkTextManager_(services, child("talkMC")), textLogCon_(services, child("logPop"), popupView_),
      settingCon_(services, child("settingView"), popupView_, view()),
      headerCon_(services, child("headerAnime.headerMC"), settingCon_, child("videoManualPop")),
      vsUICon_(child("headerAnime"), child("footerAnime"), talkTextManager_),
      backCon_(services.library, child("backAnime"), child("foreAnime")),
      charaCon_(services, placeSlots(), Pro::STAGE_FASHION.at(stageID_), stageID_), fadeCon_(child("fadeView")),
      wipeCon_(services.library, child("wipeView")), showItemCon_(services, child("showItemPop")),
      selectionCon_(services, child("selectsPop")),
      escapeCon_(services, backCon_, child("headerAnime"), child("footerAnime")),
      escapeConSP_(services, backCon_, child("headerAnime"), child("footerAnime")),
      myAppLinkCon_(services.adManager.context(), child("myAppLinkPop"), popupView_),
      commentCon_(services, child("commentPop"), popupView_, view()),
      videoRewardCon_(services, child("videoRewardPop"), popupView_),
      resultCon_(services, view(), commentCon_, videoRewardCon_),
      clearAnimeCon_(services.pro, child("clearAnime"), child("normalClearAnime"), child("secretClearAnime")),
      replayCon_(services, child("replayPop"), popupView_), fightAnime_(child("fightView")),
      hartStageAnime_(child("hartStageName")), prologAnime_(child("curtainView")),
      storyManager_(
          services, stagecraft(),
          {.finishStoryFunc = [this] { finishPrologAnime(); },
           .nextRoundFunc = [this](const std::string& startName,
                                   script::ResultStatus result) { startNextRound(startName, result); },
           .resetFilmPosition = [this] { setFilm(); }}) {
    wire();
    setVisible({ROLLBACK_BUTTON}, false);
    fitToDisplay();
    chooseMode();
}

void PomriScene::setVisible(std::initializer_list<const char*> children, bool visible) const {
    for (const char* path : children)
        view().node(path).setVisible(visible);
}

// Runs while `charaCon_` is being constructed, so it may use only the view and members declared
// earlier, such as `stageID_`. Entry 0 is null, which lets a slot's index match the number in its
// clip's name.
stage::CharacterController::Slots PomriScene::placeSlots() const {
    display::Clip& player = child("chara1");
    display::Clip& heroine = child("chara2");
    // Some stages have the two change sides: with x at 200 and 700, the player ends at 700 and the
    // heroine at 200. The old x is kept first, as the next line overwrites it.
    if (Pro::lists(Pro::REVERSE_PLAYER_TO_GIRL, stageID_)) {
        const double playerX = player.x();
        player.setX(heroine.x());
        heroine.setX(playerX);
    }
    return {nullptr, &player, &heroine, &child("chara3"), &child("chara4")};
}

// Called from the initialiser of `storyManager_`. That member must stay declared after the
// controllers listed here, because members are constructed in the order of declaration.
story::Stagecraft PomriScene::stagecraft() {
    return {
        .talkTextManager = talkTextManager_,
        .textLogCon = textLogCon_,
        .charaCon = charaCon_,
        .backCon = backCon_,
        .fadeCon = fadeCon_,
        .wipeCon = wipeCon_,
        .showItemCon = showItemCon_,
        .selectionCon = selectionCon_,
        .escapeCon = escapeCon_,
        .escapeConSP = escapeConSP_,
        .headerCon = headerCon_,
        .vsUICon = vsUICon_,
        .myAppLinkCon = myAppLinkCon_,
        .resultCon = resultCon_,
        .clearAnimeCon = clearAnimeCon_,
        .replayCon = replayCon_,
        .popupView = popupView_,
        .nextButton = child(TALK_AREA),
        .rollBackButton = child(ROLLBACK_BUTTON),
        .backButton = child("backButton"),
        .noTouchView = child("noTouchView"),
    };
}

// Sets the links between controllers after construction, since several point to a member that is
// built later: `headerCon_` to `fightAnime_`, `backCon_` to `fadeCon_`, and `escapeCon_` to
// `myAppLinkCon_`.
void PomriScene::wire() {
    popupView_._init(view());
    talkTextManager_.textLogCon = &textLogCon_;
    headerCon_.fightAnime = &fightAnime_;
    headerCon_.hartstageAnime = &hartStageAnime_;
    headerCon_.popupView = &popupView_;
    headerCon_.textLogCon = &textLogCon_;
    charaCon_.talkTextManager = &talkTextManager_;
    charaCon_.effectMC = &child("effectMC");
    backCon_.fadeCon = &fadeCon_;
    fadeCon_.deepIndex = view().childIndex(child("filmRight"));
    escapeCon_.myAppLinkCon = &myAppLinkCon_;
    escapeConSP_.myAppLinkCon = &myAppLinkCon_;
    videoRewardCon_.canRollBack = [this] { return storyManager_.canRollBack(); };
    videoRewardCon_.startRollback = [this] { return storyManager_.startRollback(); };
}

void PomriScene::fitToDisplay() const {
    const toolkit::DisplayFit fit = services_.settings.fit();
    // The banner goes along so that the name plate still lands on it.
    toolkit::KUtil::moveDown(view(), {"headerAnime", "backButton", "hartStageName", "fightView"}, -fit.header);
    toolkit::KUtil::moveDown(view(), {"footerAnime", "talkMC", "selectsPop"}, fit.footer);
}

void PomriScene::chooseMode() {
    Pro& pro = services_.pro;
    // The flag is read and cleared in one step, so that a replay asked for once does not carry
    // over to the next stage played.
    isAlbumMode_ = std::exchange(pro.isAlbumMode, false);
    if (isAlbumMode_) {
        storyManager_.setAlbumMode(pro.albumNo);
        headerCon_.setAlbumMode();
    }
    // In a replay the chosen ending decides whether this is the hidden story; otherwise the saved
    // flag does. Either way the stage must be HIDDEN_STORY_STAGE.
    isHiddenStory_ =
        stageID_ == script::HIDDEN_STORY_STAGE &&
        (isAlbumMode_ ? pro.albumNo == story::HIDDEN_ENDING : services_.myFileManager.getHiddenStageFlg());
}

void PomriScene::setCurtainImage() const {
    const std::string number = std::to_string(stageID_);
    toolkit::KUtil::showOnly(child("curtainView.curtainTitle"),
                             services_.library.make("CurtainTitle" + number));
    toolkit::KUtil::showOnly(child("curtainView.curtainStageNo"), services_.library.make("CurtainNo" + number));
}

void PomriScene::setFilm() const {
    for (const char* strip : {"filmLeft", "filmRight"}) {
        // The strip is taken out before the footer's index is read, because removing a child below
        // the footer shifts that index down by one. With the footer then at 10, the strip goes in
        // at 9.
        child(strip).removeFromParent();
        view().addChildAt(child(strip), view().childIndex(child("footerAnime")) - 1);
    }
}

// The scene's life.

void PomriScene::_start() {
    services_.ad_fotter._start();
    BaseScene::_start();

    auto& clicks = services_.myClickManager;
    clicks.addEventListener(child(TALK_AREA), lifetime_, [this] { onNextButton(); });
    clicks.addEventListener(child("skipButton"), lifetime_, [this] { onSkipButton(); });
    clicks.addEventListener(child(ROLLBACK_BUTTON), lifetime_, [this] { videoRewardCon_.startShowView(); });
    clicks.addEventListener(child("backButton"), lifetime_, [this] { onBackButton(); });

    headerCon_.setTitleImage(stageID_);
    child("backButton").setVisible(isAlbumMode_);
    // Cleared here whichever opening follows, so a retry counts for one start of the scene.
    const bool isRetry = std::exchange(services_.pro.startDash, false);
    // The hidden story is tested first because replaying its ending sets both flags, and the album
    // opening would start the ordinary round story instead.
    if (isHiddenStory_)
        hiddenStageStart();
    else if (isAlbumMode_)
        startAlbumMode();
    else if (isRetry)
        startTitleAnimation();
    else
        startCurtainAnime();
}

void PomriScene::play_loop() {
    popupView_.play_loop();
    talkTextManager_.play_loop();
    storyManager_.play_loop();
    selectionCon_.play_loop();
    resultCon_.play_loop();
    backCon_.play_loop();
    charaCon_.play_loop();
    fightAnime_.play_loop();
    escapeCon_.play_loop();
    escapeConSP_.play_loop();
    fadeCon_.play_loop();
    clearAnimeCon_.play_loop();
    vsUICon_.play_loop();
    showItemCon_.play_loop();
    wipeCon_.play_loop();
    textLogCon_.play_loop();
    prologAnime_.play_loop();
}

// A replay stops every listed effect; ordinary play stops those with `loops` above 1.
void PomriScene::_remove() {
    services_.adManager._adStopAll();
    // An ordinary effect may ring out under the loading screen, but a loop would follow the player out.
    for (const sound::SoundEntry& effect : sound::SOUND_EFFECTS)
        if (isAlbumMode_ || effect.loops > 1)
            services_.soundMaster.stopSE(effect.name);
    detachPlayLoop();
    services_.myClickManager.removeEventListenerAll(view());
    services_.soundMaster.stopBGM();
}

void PomriScene::_chudan() {
    BaseScene::_chudan();
    for (const char* slot : {"chara1", "chara2", "chara3", "chara4"})
        animStoper_.goStop(child(slot), toolkit::AnimationStoper::ALL_LEVELS);
}

// Openings and rounds. A story's first row decides what shows from then on, so the story is always started
// last.

void PomriScene::startCurtainAnime() {
    setCurtainImage();
    prologAnime_.finishFunc = [this] { startPrologAnime(); };
    prologAnime_.startAnimationWithNumber(CURTAIN_START_FRAME);
    setVisible({"headerAnime", "footerAnime", "chara1", "chara2", "talkMC", TALK_AREA}, false);
    services_.soundMaster.playSE("buzzer");
    backCon_.changeBackground("Prolog" + std::to_string(stageID_) + "_1");
    services_.soundMaster.playBGM("film");
}

void PomriScene::startPrologAnime() {
    // The comparison relies on the order of the StageStatus values. It is made before
    // `startTitleAnimation` writes NOT_CLEAR, so it still tells of earlier visits to the stage.
    const bool playedBefore = services_.myFileManager.getStagesStatus(stageID_) > save::StageStatus::YET_ENTER;
    child("skipButton").setVisible(playedBefore);
    talkTextManager_.setDownPosition();
    storyManager_.setNewStoryForProlog(script::prologName(stageID_), stageID_);
}

void PomriScene::finishPrologAnime() {
    hideTalk();
    vsUICon_.startCloseHeadFoot([this] { startTitleAnimation(); });
}

// Reached after the prologue, from the skip button, or at once on a retry, so it hides the talk
// and sets the stage background itself instead of relying on what ran before.
void PomriScene::startTitleAnimation() {
    services_.myFileManager.setStagesStatus(stageID_, save::StageStatus::NOT_CLEAR);
    hideTalk();
    showStage();
    services_.soundMaster.playBGM(sound::SoundMaster::getBgmName(stageID_));
    headerCon_.finishStartAnimeFunc = [this] { finishTitleAnimation(); };
    headerCon_.startStageNameAnime();
    setVisible({"noTouchView"}, true);
    charaCon_.setCharaEffects(vsStartText_, stageID_);
}

void PomriScene::finishTitleAnimation() {
    // The button shows only if the story manager reports that a rollback is possible;
    // `startNextRound` shows it without asking, except in a replay.
    child(ROLLBACK_BUTTON).setVisible(storyManager_.canRollBack());
    startRoundStory();
}

// A replay skips the title animation by putting the header straight into its finished state, then
// joins the ordinary path at `startRoundStory`.
void PomriScene::startAlbumMode() {
    showStage();
    services_.soundMaster.playBGM(sound::SoundMaster::getBgmName(stageID_));
    headerCon_.setStageAnimeAfter();
    charaCon_.setCharaEffects(vsStartText_, stageID_);
    startRoundStory();
}

// Does not go through `startRoundStory`: the talk stands in its down position, the music is
// stopped, and the story comes from `setHiddenStory`. The talk area is shown before the story
// starts, so its first row can still change that.
void PomriScene::hiddenStageStart() {
    showStage();
    services_.soundMaster.stopBGM();
    headerCon_.setStageAnimeAfter();
    charaCon_.setCharaEffects(script::HIDDEN_STORY_NAME, stageID_);
    vsUICon_.setFastOpenHeadFoot();
    talkTextManager_.setDownPosition();
    setVisible({"talkMC", TALK_AREA}, true);
    storyManager_.setHiddenStory(script::HIDDEN_STORY_NAME, stageID_);
}

// `startName` is a reference, so it is copied before `resetData` touches the story, and the copy
// is what `startRoundStory` reads once the animations have called back.
void PomriScene::startNextRound(const std::string& startName, script::ResultStatus lastResult) {
    vsStartText_ = startName;
    hideTalk();
    child(ROLLBACK_BUTTON).setVisible(!isAlbumMode_);
    storyManager_.resetData();
    charaCon_.setCharaEffects(vsStartText_, stageID_);
    // NEXT_STAGE2 goes straight to the fight animation; any other result first waits for the
    // header and footer to close.
    if (lastResult == script::ResultStatus::NEXT_STAGE2)
        finishOpenHeadFoot();
    else
        vsUICon_.startCloseHeadFoot([this] { finishOpenHeadFoot(); });
}

void PomriScene::finishOpenHeadFoot() {
    headerCon_.startFightAnime([this] { startRoundStory(); });
}

// The common end of the title, the replay and the later rounds. Position and visibility are set
// before `setNewStory`, as the first row may override them.
void PomriScene::startRoundStory() {
    setVisible({"noTouchView"}, false);
    talkTextManager_.setUpPosition();
    setVisible({"talkMC", TALK_AREA}, true);
    storyManager_.setNewStory(vsStartText_, stageID_);
}

void PomriScene::showStage() {
    backCon_.changeBackground("Stage" + std::to_string(stageID_) + "Back");
    setVisible({"curtainView"}, false);
}

// `talkMC.back` is hidden on its own as well, so it stays hidden when a new round shows `talkMC`
// again.
void PomriScene::hideTalk() const {
    setVisible({"talkMC.back", "talkMC", TALK_AREA, "skipButton"}, false);
}

// Taps.

void PomriScene::onNextButton() {
    // The return value decides the sound: a tap that the story does not take stays silent.
    if (storyManager_.shouldNextStory())
        services_.soundMaster.playSE("button1");
}

void PomriScene::onSkipButton() {
    // Does at once what the end of the prologue does with a movement: `startCurtainAnime` hid the
    // header and footer, so they are shown, set closed, and the title follows without a callback.
    storyManager_.skipStory();
    setVisible({"headerAnime", "footerAnime"}, true);
    vsUICon_.setCloseHeadFoot();
    startTitleAnimation();
}

void PomriScene::onBackButton() {
    frame::SceneController& scenes = services_.sceneController;
    if (scenes.getTaikiScene())
        scenes.toTaikiFukki();
    else
        scenes.toScene(frame::SceneId::CollectionScene, false);
}

} // namespace screens
