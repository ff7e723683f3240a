#pragma once

#include "adverts/Context.h"
#include "display/Clip.h"
#include "platform/Callback.h"

#include <string>

namespace toolkit {
class PopupView;
}

namespace outreach {

/// Recommends the maker's other apps in the middle of a story, with a button that lets the story go on. It
/// drives the shell "MyAppLinkPop", a direct child of the scene that holds the stack, placed with `hidden`.
class MyAppLinkController {
public:
    MyAppLinkController(const adverts::Context& context, display::Clip& myAppLinkPop,
                        toolkit::PopupView& popupView);

    /// Opens the pop-up on link set 1 or 2.
    void startShowView(int myAppNo = 1);

    /// Called by the retry button with `finishArg`. Both are cleared first, so it may open the pop-up again.
    platform::Once<const std::string&> finishFunc;
    std::string finishArg;

private:
    void openLink(int button) const;
    void retry();

    adverts::Context context_;
    display::Clip& pop_;
    toolkit::PopupView& popupView_;
    int myAppNo_ = 1;
    platform::Lifetime lifetime_;
};

} // namespace outreach
