#pragma once

#include "frame/BaseScene.h"
#include "screens/CollectionScroll.h"
#include "stage/CommentPopController.h"
#include "toolkit/AnimationController.h"
#include "toolkit/PopupView.h"

namespace screens {

/// The album of all endings, twelve to a page in stage order. A seen ending opens its comment card, from which
/// it can be replayed; the collection then waits under the play scene.
class CollectionScene final : public frame::BaseScene {
public:
    explicit CollectionScene(frame::Services& services);

    void _start() override;
    void play_loop() override;
    void _taiki() override;
    void _fukki() override;

private:
    /// Each value is the number of pages that it moves by.
    enum class PageDirection { LEFT = -1, RIGHT = 1 };
    /// The two sides of the name plate. It rests on the left one.
    enum class PlateSide { Left, Right };

    void registerButtons();
    void onEndButton(int buttonNo);
    void turnPage(PageDirection direction);
    void enablePageControls(bool enabled);
    void setPageInfo(int page);
    void setButtonThumbnails(const display::Clip& buttons, int page);
    void changeStageName(int newStageNo, int oldStageNo, PageDirection direction);
    void setStageName(PlateSide side, int stageNo);
    void changeBackImage(int newStageNo, int oldStageNo);
    void setBackImage(std::string_view holder, int stageNo);
    void setCompPer();

    int lastPage() const;
    int stageOf(int page) const;
    /// The ending of its stage that a button of a page stands for.
    int endingOf(int page, int buttonNo) const;
    bool isComplete(int stageNo) const;

    toolkit::PopupView popupView_;
    stage::CommentPopController commentCon_;
    CollectionScroll collectionScroll_;
    toolkit::AnimationController buttonsCon_;
    display::Clip& currentButtons_;
    display::Clip& nextButtons_;
    int currentPageNo_ = 1;
};

} // namespace screens
