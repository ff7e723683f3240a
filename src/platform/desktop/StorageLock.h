#pragma once

#include "platform/Files.h"
#include "platform/desktop/Descriptor.h"

namespace platform {

/// Keeps a second copy of the game away from a storage folder. The lock is on the folder itself, so it writes
/// nothing there, and it ends with the process, so a crash leaves nothing stale.
class StorageLock {
public:
    /// Makes the folder if need be. Throws if that fails or another copy holds it.
    explicit StorageLock(const Path& folder);

private:
    Descriptor folder_;
};

} // namespace platform
