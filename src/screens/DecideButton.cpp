/*
 * Sets the button's scale to 0.95 on press and back to 1 on release or when the pointer rolls out;
 * the handlers refer to the clip, so it must outlive them.
 */
#include "screens/DecideButton.h"

namespace screens {
namespace {

constexpr double PRESSED_SCALE = 0.95;

platform::Connection scaleOn(display::Clip& button, display::PointerPhase phase, double scale) {
    return button.onPointer(phase, [&button, scale](const auto&) { button.setScale(scale); });
}

} // namespace

DecideButton::DecideButton(display::Clip& button)
    : handlers_{scaleOn(button, display::PointerPhase::Press, PRESSED_SCALE),
                scaleOn(button, display::PointerPhase::Release, 1),
                scaleOn(button, display::PointerPhase::RollOut, 1)} {}

} // namespace screens
