#pragma once

#include "script/Rows.h"
#include "stage/ShareOpener.h"
#include "story/ResultRecord.h"
#include "toolkit/AnimationController.h"

#include <optional>

namespace stage {
class CommentPopController;
class VideoRewardController;
} // namespace stage

namespace story {

/// Ends a run of a stage. It records the result, brings its view in step by step, and offers the ways on from
/// there: a retry, stage select, the comment card, a rollback and sharing.
class ResultController {
public:
    /// `scene` holds the three result views and the two film strips.
    ResultController(frame::Services& services, display::Clip& scene, stage::CommentPopController& commentCon,
                     stage::VideoRewardController& videoRewardCon);

    void play_loop();

    /// Takes the view for a secret clear, which is made only when a story gets that far.
    void setReleasePop(display::ClipPtr pop);
    /// `endTalkArray` is the result row. A draw is shown like a miss.
    void startStageNameAnime(script::ResultStatus resultStatus, const script::TalkRow& endTalkArray,
                             int stageID);
    void setVisibleResultPop(bool visible) { showPop_->setVisible(visible); }

private:
    using Step = void (ResultController::*)();

    void registerButtons(display::Clip& pop);
    display::Clip& popFor(script::ResultStatus kind) const;
    bool isMiss() const { return showPop_.get() == &missPop_; }
    void setStartAnimeBefore();
    void showHeroine();
    void letterPop();
    void enableExits(bool enabled);

    void playStep(const char* child, Step next);
    void startTitleAnime();
    void startAdBackAnime();
    void startButtonsAnime();
    void finishResultAnime();

    void onRetryButton();
    void onStageButton();
    void onCommentButton();
    void onVideoRewardButton();
    void onShareButton();
    void startAdvert();

    frame::Services& services_;
    display::Clip& scene_;
    display::Clip& resultPop_;
    display::Clip& missPop_;
    display::Clip& normalPop_;
    display::ClipPtr releasePop_;
    display::ClipPtr showPop_;
    stage::CommentPopController& commentCon_;
    stage::VideoRewardController& videoRewardCon_;
    stage::ShareOpener share_;
    std::optional<toolkit::AnimationController> startAnime_;
    Result result_;
    bool isNewEnd_ = false;
    platform::Lifetime lifetime_;
};

} // namespace story
