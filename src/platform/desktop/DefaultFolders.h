#pragma once

#include "platform/Files.h"

namespace platform {

/// The nearest "share/pomrina" beside the running program or beside the folder that holds it: the build
/// folder's for a program that was built, the prefix's for one that was installed.
Path defaultInstallDir();

/// "pomrina" in the user's data folder.
Path defaultStorageDir();

Path defaultHomeDir();

} // namespace platform
