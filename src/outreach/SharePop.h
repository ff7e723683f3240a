#pragma once

#include "outreach/LineFrendPop.h"

#include <optional>
#include <string>

namespace outreach {

/// Shows the share text, copies it, and opens the apps that the player may paste it into. It makes and drives
/// the clip "SharePop", which is not on the pop-up stack: the opener keeps this object, and at each opening
/// adds `clip` to the scene and calls `_set`. Closing takes the clip off its parent.
class SharePop {
public:
    explicit SharePop(const adverts::Context& context);
    ~SharePop();

    display::Clip& clip() const { return *clip_; }
    /// `closeFunc` runs once, at the next close. Without one, an earlier one that is still waiting stays.
    void _set(const std::string& shareText, platform::Callback closeFunc = {});

private:
    void close();
    void copy();
    void openLinePop();

    adverts::Context context_;
    display::ClipPtr clip_;
    toolkit::DummySprite backdrop_;
    platform::Lifetime lifetime_;
    platform::Once<> closeFunc_;
    std::optional<LineFrendPop> linePop_;
};

} // namespace outreach
