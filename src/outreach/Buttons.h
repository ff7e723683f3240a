#pragma once

#include "adverts/Context.h"
#include "toolkit/MyClickManager.h"

namespace outreach {

/// Makes a clip a button that takes touches as a whole, in place of whatever it did before.
inline void setButton(const adverts::Context& context, display::Clip& button, const platform::Lifetime& owner,
                      toolkit::TouchCallback onClick) {
    button.setTouchChildren(false);
    context.myClickManager.removeEventListener(button);
    context.myClickManager.addEventListener(button, owner, std::move(onClick));
}

} // namespace outreach
