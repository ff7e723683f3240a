#pragma once

#include "frame/BaseScene.h"
#include "outreach/ReviewController.h"
#include "screens/CollectionScroll.h"
#include "screens/Header2Controller.h"
#include "screens/HintController.h"
#include "screens/StageFilm.h"
#include "stage/VideoRewardController.h"
#include "toolkit/AnimationController.h"
#include "toolkit/PopupView.h"

#include <optional>

namespace screens {

/// The screen between the title and play, with a page for each stage. On arrival it opens a special stage whose
/// conditions are met, stamps a fresh clear and slides on to the stage that it opened, asks for a review and
/// hands over the login bonus. While the hidden story is open, it sends the player straight into that.
class StageSelectScene final : public frame::BaseScene {
public:
    explicit StageSelectScene(frame::Services& services);

    void _start() override;
    void play_loop() override;
    void _remove() override;

private:
    void registerButtons();
    void playStage(int stageNo);
    bool isLocked(int stageNo) const;

    // What the screen shows by itself on arrival.
    void startOpening();
    void startStamp();
    void startNewStageSlides();
    void loopNextPage(int newStageNo);
    void revealTitle();

    // Turning pages.
    void onArrow(int step);
    void setPageInfo(int stageNo);
    void startSlide(int step, platform::Callback arrived);
    void finishStageAnime();
    void enablePageControls(bool enabled);
    void openJouken();

    toolkit::PopupView popupView_;
    Header2Controller headerCon_;
    HintController hintCon_;
    outreach::ReviewController reviewCon_;
    stage::VideoRewardController videoRewardCon_;
    CollectionScroll collectionScroll_;
    StageFilm film_;
    std::optional<toolkit::AnimationController> stampCon_;
    std::optional<toolkit::AnimationController> revealCon_;

    int stageNo_ = 1;
    /// The special stage that opens on this visit; 0 for none.
    int specialStageNo_;
    bool gotoHidden_;
    bool isStopBGM_ = false;
};

} // namespace screens
