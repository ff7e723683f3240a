/*
 * Works out where the game's data, its saved files and the user's home lie, from the program's own
 * path, the environment and the user database.
 */
#include "platform/desktop/DefaultFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

/// Nothing for a variable that is unset or not an absolute path.
std::optional<Path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? std::optional<Path>(value) : std::nullopt;
}

} // namespace

Path defaultInstallDir() {
    std::error_code error;
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const Path beside = programFolder / "share/pomrina";
    // For /opt/game/bin/pomrina this tries /opt/game/bin/share/pomrina, then answers
    // /opt/game/share/pomrina without checking that it exists.
    return std::filesystem::is_directory(beside, error) ? beside
                                                        : programFolder.parent_path() / "share/pomrina";
}

Path defaultStorageDir() {
    return folderFromEnvironment("XDG_DATA_HOME").value_or(defaultHomeDir() / ".local/share") / "pomrina";
}

Path defaultHomeDir() {
    if (const auto home = folderFromEnvironment("HOME"))
        return *home;
    // getpwuid answers null for a user without an entry; the current folder then serves.
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

} // namespace platform
