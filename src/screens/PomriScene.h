#pragma once

#include "frame/BaseScene.h"
#include "outreach/MyAppLinkController.h"
#include "stage/BackgroundController.h"
#include "stage/CharacterController.h"
#include "stage/CommentPopController.h"
#include "stage/EscapeSpecialController.h"
#include "stage/FadeController.h"
#include "stage/HeaderController.h"
#include "stage/SelectionController.h"
#include "stage/SettingController.h"
#include "stage/ShowItemController.h"
#include "stage/TalkTextManager.h"
#include "stage/TextLogController.h"
#include "stage/VSUIController.h"
#include "stage/VideoRewardController.h"
#include "stage/WipeController.h"
#include "story/ClearAnimeController.h"
#include "story/ReplayController.h"
#include "story/ResultController.h"
#include "story/StoryManager.h"
#include "toolkit/AnimationController.h"
#include "toolkit/PopupView.h"

#include <initializer_list>
#include <string>

namespace screens {

/// The screen on which one stage is played. It builds the controllers around the children of its clip, steps
/// them once a frame, and leads from the curtain through the prologue and the title into each round. What
/// happens within a story is the interpreter's business.
class PomriScene final : public frame::BaseScene {
public:
    /// Takes the stage, and whether to replay an ending, from `Pro`.
    explicit PomriScene(frame::Services& services);

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _chudan() override;

    const story::StoryManager& storyManager() const { return storyManager_; }

private:
    display::Clip& child(std::string_view path) const { return view().clip(path); }
    void setVisible(std::initializer_list<const char*> children, bool visible) const;
    stage::CharacterController::Slots placeSlots() const;
    story::Stagecraft stagecraft();
    void wire();
    void fitToDisplay() const;
    void chooseMode();
    void setCurtainImage() const;
    void setFilm() const;

    void startCurtainAnime();
    void startPrologAnime();
    void finishPrologAnime();
    void startTitleAnimation();
    void finishTitleAnimation();
    void startAlbumMode();
    void hiddenStageStart();
    void startNextRound(const std::string& startName, script::ResultStatus lastResult);
    void finishOpenHeadFoot();
    void startRoundStory();
    void showStage();
    void hideTalk() const;

    void onNextButton();
    void onSkipButton();
    void onBackButton();

    const int stageID_;
    /// Where the round under way, or the coming one, starts.
    std::string vsStartText_;
    bool isAlbumMode_ = false;
    bool isHiddenStory_ = false;

    toolkit::PopupView popupView_;
    stage::TalkTextManager talkTextManager_;
    stage::TextLogController textLogCon_;
    stage::SettingController settingCon_;
    stage::HeaderController headerCon_;
    stage::VSUIController vsUICon_;
    stage::BackgroundController backCon_;
    stage::CharacterController charaCon_;
    stage::FadeController fadeCon_;
    stage::WipeController wipeCon_;
    stage::ShowItemController showItemCon_;
    stage::SelectionController selectionCon_;
    stage::EscapeController escapeCon_;
    stage::EscapeSpecialController escapeConSP_;
    outreach::MyAppLinkController myAppLinkCon_;
    stage::CommentPopController commentCon_;
    stage::VideoRewardController videoRewardCon_;
    story::ResultController resultCon_;
    story::ClearAnimeController clearAnimeCon_;
    story::ReplayController replayCon_;
    toolkit::AnimationController fightAnime_;
    toolkit::AnimationController hartStageAnime_;
    toolkit::AnimationController prologAnime_;
    story::StoryManager storyManager_;
};

} // namespace screens
