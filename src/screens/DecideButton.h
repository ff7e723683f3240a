#pragma once

#include "display/Clip.h"

#include <array>

namespace screens {

/// Makes the decide button of a name entry, the clip "NameDecideButton", shrink a little while it is pressed.
/// Keep this object for as long as the button is on the screen.
class DecideButton {
public:
    explicit DecideButton(display::Clip& button);

private:
    std::array<platform::Connection, 3> handlers_;
};

} // namespace screens
