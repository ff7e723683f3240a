/*
 * Maps a device family to the texts by which `DeviceInfo` tells platforms apart.
 */
#include "platform/DeviceKind.h"

namespace platform {

DeviceInfo describeDevice(DeviceKind kind, Size screen) {
    switch (kind) {
    case DeviceKind::Windows:
        return {"Windows 10", "Windows desktop", screen};
    case DeviceKind::Android:
        return {"Linux", "Android Linux", screen};
    case DeviceKind::IOS:
        return {"iPhone OS", "iOS device", screen};
    case DeviceKind::Linux:
        break;
    }
    // Linux sets the screen alone; its texts stay the defaults of `DeviceInfo`.
    return {.screen = screen};
}

} // namespace platform
