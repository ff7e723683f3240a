/*
 * Makes a randomly named folder among the system's temporary files and removes it on destruction.
 */
#include "platform/headless/TemporaryFolder.h"

#include <random>

namespace platform {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::random_device entropy;
    // An existing folder makes `create_directory` answer false, and another name is tried.
    do
        path_ = fs::temp_directory_path() / ("pomrina-" + std::to_string(entropy()));
    while (!fs::create_directory(path_));
    fs::permissions(path_, fs::perms::owner_all);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace platform
