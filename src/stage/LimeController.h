#pragma once

#include "display/Clip.h"

#include <string>

namespace stage {

/// Runs the chat screen that some backgrounds carry. It shows the last two messages: each new one goes into the
/// lower bubble and pushes the one before it up.
class LimeController {
public:
    explicit LimeController(display::Clip& lime);

    void onTalk(bool isPlayer, const std::string& text, int heroineNo);
    /// Posts the stamp or photo on that frame of the bubble. Heroine 0 is the player, who has no icon.
    void onStampPhoto(int frame, int heroineNo);

private:
    struct Row {
        display::Clip& bubble;
        display::Clip& icon;

        void showIcon(int heroineNo) const;
    };

    const Row& nextRow();
    void moveUp();

    Row upper_;
    Row lower_;
    int count_ = 0;
};

} // namespace stage
