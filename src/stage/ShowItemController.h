#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"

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

    bool isShowing() const;
    bool canClose() const;
    bool isLinkItem() const;
    int _lastItemNo() const;

    void startShowPop(int itemNo, bool withEffect);
    /// Without the animation it hides at once and drops every pending sound and report, `finish` included.
    /// That is the form for a skip or a rollback.
    void startClosePop(platform::Callback finish = {}, bool animate = true);

    /// Item 0 is none.
    void startShowLinkItem(int itemNo, int steps = 3);
    void nextItem();
    /// Counts a step off and stops the item on a frame.
    void setItemFrame(int frame);
};

} // namespace stage
