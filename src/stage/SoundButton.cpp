/*
 * Switches the sound on a tap and redraws the button. It keeps no state of its own: showSetting()
 * asks the sound master each time, so it can also be called after the sound was switched
 * elsewhere.
 */
#include "stage/SoundButton.h"

#include "frame/Services.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"

namespace stage {

namespace {

constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;

} // namespace

SoundButton::SoundButton(frame::Services& services, display::Clip& button)
    : services_(services), button_(button) {
    button.setTouchChildren(false);
    services.myClickManager.addEventListener(button, lifetime_, [this] { toggle(); });
    showSetting();
}

void SoundButton::showSetting() {
    button_.gotoAndStop(services_.soundMaster.checkSoundOnOff() ? ON_FRAME : OFF_FRAME);
}

void SoundButton::toggle() {
    services_.soundMaster.changeSoundOnOff();
    // The switch alone leaves the music as it is.
    services_.soundMaster.muteSet();
    showSetting();
}

} // namespace stage
