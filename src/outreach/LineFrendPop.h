#pragma once

#include "adverts/Context.h"
#include "display/Clip.h"
#include "platform/Callback.h"
#include "toolkit/DummySprite.h"

namespace outreach {

/// Invites the player to the maker's LINE friend page. It makes and drives the clip "LineFrendPop", which is
/// not on the pop-up stack: the opener keeps this object, and at each opening adds `clip` to a clip of its own
/// and calls `_set`. Closing takes the clip off its parent.
class LineFrendPop {
public:
    explicit LineFrendPop(const adverts::Context& context);
    ~LineFrendPop();

    display::Clip& clip() const { return *clip_; }
    void _set();

private:
    adverts::Context context_;
    display::ClipPtr clip_;
    toolkit::DummySprite backdrop_;
    platform::Lifetime lifetime_;
};

} // namespace outreach
