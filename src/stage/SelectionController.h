#pragma once

#include "display/Clip.h"

#include <functional>
#include <string>
#include <vector>

namespace frame {
struct Services;
}

namespace stage {

/// Runs the choice pop-up: lets three or six options appear, takes the player's pick, at once or through the
/// detail confirm, remembers it as read and reports its slot.
class SelectionController {
public:
    /// Takes the slot picked, counted from 1.
    using Report = std::function<void(int slot)>;

    SelectionController(frame::Services& services, display::Clip& selectsPop);

    void play_loop();

    /// Offers the options with these talk names. `finish` may open the next choice.
    void startShowPop(const std::vector<std::string>& selectsText, int stageNo, Report finish);
    /// Hiding the pop-up also abandons an open choice, which then never reports.
    void setVisibleSelectPop(bool visible);
    void resetDetailNo();

    Report finishFunc;
};

} // namespace stage
