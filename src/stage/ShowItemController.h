#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "toolkit/AnimationController.h"

namespace frame {
struct Services;
}

namespace stage {

/// Holds an item up over the play scene. A single item waits for the tap that closes it; a link item turns to
/// its next frame at each tap while the story goes on, and closes by itself.
class ShowItemController {
public:
    ShowItemController(frame::Services& services, display::Clip& showItemPop);

    void play_loop();

    bool isShowing() const { return showing_; }
    bool canClose() const { return closable_; }
    bool isLinkItem() const { return linkItem_; }
    int _lastItemNo() const { return lastItemNo_; }

    void startShowPop(int itemNo, bool withEffect);
    /// Without the animation it hides at once and drops every pending sound and report, `finish` included.
    /// That is the form for a skip or a rollback.
    void startClosePop(platform::Callback finish = {}, bool animate = true);

    /// Item 0 is none.
    void startShowLinkItem(int itemNo, int steps = 3);
    void nextItem();
    /// Counts a step off and stops the item on a frame.
    void setItemFrame(int frame);

private:
    void setItem(int itemNo);
    void hide();

    frame::Services& services_;
    display::Clip& view_;
    toolkit::AnimationController popAnime_;
    display::ClipPtr item_;
    int lastItemNo_ = 0;
    int stepsLeft_ = 0;
    bool showing_ = false;
    bool closable_ = true;
    bool linkItem_ = false;
};

} // namespace stage
