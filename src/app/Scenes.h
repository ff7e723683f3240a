#pragma once

#include "frame/Services.h"

namespace app {

/// Tells the scene controller how to build each of the game's scenes.
void registerScenes(frame::Services& services);

} // namespace app
