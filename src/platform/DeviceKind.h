#pragma once

#include "platform/System.h"

namespace platform {

/// The families of device whose rules differ. Any of them can be posed as, on the desktop and in tests.
enum class DeviceKind { Linux, Windows, Android, IOS };

/// What a device of that family with that screen says about itself.
DeviceInfo describeDevice(DeviceKind kind, Size screen = DeviceInfo{}.screen);

} // namespace platform
