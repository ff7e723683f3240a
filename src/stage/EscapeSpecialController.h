#pragma once

#include "stage/EscapeController.h"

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
};

} // namespace stage
