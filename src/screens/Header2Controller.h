#pragma once

#include "display/Clip.h"
#include "frame/Services.h"
#include "platform/Callback.h"
#include "stage/SoundButton.h"
#include "toolkit/TouchCallback.h"

namespace screens {

/// Drives the header of stage select: the app wall, the way to the collection and the sound switch.
class Header2Controller {
public:
    Header2Controller(frame::Services& services, display::Clip& headerMC);

    /// What the page button does is the scene's business.
    void addEventListenerForPageButton(toolkit::TouchCallback onPageButton);

private:
    void onMyAppButton();
    void onCollectionButton();

    frame::Services& services_;
    display::Clip& headerMC_;
    stage::SoundButton soundButton_;
    platform::Lifetime lifetime_;
};

} // namespace screens
