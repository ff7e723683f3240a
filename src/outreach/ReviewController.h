#pragma once

#include "adverts/Context.h"
#include "display/Clip.h"
#include "platform/Callback.h"

namespace save {
class MySqlLite;
}
namespace toolkit {
class PopupView;
}

namespace outreach {

/// Asks once how the player likes the game. The warmest answer leads to a request for a review, the others to
/// thanks. It drives three shells, direct children of the scene that holds the stack: the clips "ReviewPop1"
/// (the question), "ReviewPop2" (the request) and "ThunkPop", placed with `hidden`.
class ReviewController {
public:
    ReviewController(const adverts::Context& context, save::MySqlLite& so, toolkit::PopupView& popupView,
                     display::Clip& reviewPop1, display::Clip& reviewPop2, display::Clip& thunkPop);

    void startShowPop1();

private:
    /// Puts another shell in the place of the open one, without animation.
    void turnTo(display::Clip& shell);

    adverts::Context context_;
    toolkit::PopupView& popupView_;
    display::Clip& reviewPop1_;
    platform::Lifetime lifetime_;
};

} // namespace outreach
