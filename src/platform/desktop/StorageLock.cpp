#include "platform/desktop/StorageLock.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>

namespace platform {

namespace {

int openFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int number = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0)
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot use the storage folder " + folder.string());
    return number;
}

} // namespace

StorageLock::StorageLock(const Path& folder) : folder_(openFolder(folder)) {
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("the game is already running with the storage folder " + folder.string());
}

} // namespace platform
