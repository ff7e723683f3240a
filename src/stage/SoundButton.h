#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"

namespace frame {
struct Services;
}

namespace stage {

/// The switch in a header that turns all sound off and on. Its clip shows "on" at frame 1 and "off" at frame 2.
class SoundButton {
public:
    SoundButton(frame::Services& services, display::Clip& button);

    void showSetting();

private:
    void toggle();

    frame::Services& services_;
    display::Clip& button_;
    platform::Lifetime lifetime_;
};

} // namespace stage
