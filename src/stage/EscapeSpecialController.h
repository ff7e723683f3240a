#pragma once

#include "stage/EscapeController.h"
#include "toolkit/MyScroll.h"
#include "toolkit/TapTest.h"

#include <optional>

namespace stage {

/// Runs a special escape: up to ten spots, marked for good once examined, in a picture that may scroll.
class EscapeSpecialController final : public EscapeController {
public:
    EscapeSpecialController(frame::Services& services, BackgroundController& backCon, display::Clip& header,
                            display::Clip& footer);

    void play_loop() override;
    /// Special escapes are numbered across the game, so the second number means nothing.
    void setViewItem(int escapeNo, int unused = 0) override;
    void reSelected() override;

private:
    void listen(display::Node& area, platform::Callback tapped) override;
    void show(display::Node& node, bool shown) override;
    void selectedItem(int spot) override;
    void examined(int spot) override;
    void dropPicture() override;

    int nowEscapeNo_ = 0;
    /// The scrolling part of the picture; null in a plain one.
    display::Clip* container_ = nullptr;
    std::optional<toolkit::MyScroll> myScroll_;
    toolkit::TapTest tapTest_;
};

} // namespace stage
