/*
 * Implements file access with std::filesystem and POSIX calls, reporting failures through return
 * values. Writing goes to a temporary file that is synced and then renamed over the target, so
 * readers find either the old content or the new. Reading takes the size first and then insists on
 * that many bytes.
 */
#include "platform/desktop/LocalFiles.h"

#include "platform/desktop/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool writeSynced(const Path& file, std::string_view bytes) {
    const Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!out.valid())
        return false;
    // One call may write only part of the bytes, or be interrupted by a signal before writing any;
    // both cases go on with what is left.
    while (!bytes.empty()) {
        const ssize_t written = ::write(out.get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(out.get()) == 0;
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void syncFolder(const Path& folder) {
    if (const Descriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); entries.valid())
        ::fsync(entries.get());
}

} // namespace

bool LocalFiles::exists(const Path& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::uint64_t> LocalFiles::size(const Path& file) const {
    std::error_code error;
    const std::uint64_t bytes = fs::file_size(file, error);
    // On an error file_size() answers the largest possible number, so the error has to be checked
    // first.
    return error ? std::nullopt : std::optional(bytes);
}

std::optional<std::int64_t> LocalFiles::modified(const Path& file) const {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mtime;
}

std::optional<std::uint64_t> LocalFiles::freeSpace(const Path& folder) const {
    std::error_code error;
    const std::uint64_t bytes = fs::space(folder, error).available;
    return error ? std::nullopt : std::optional(bytes);
}

// Goes through subfolders too. A missing folder gives an empty list, and an error on the way ends
// the walk with what was found so far.
std::vector<Path> LocalFiles::list(const Path& folder) const {
    std::vector<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        if (std::error_code unreadable; entry->is_regular_file(unreadable))
            files.push_back(entry->path());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> LocalFiles::read(const Path& file) const {
    const auto length = size(file);
    if (!length)
        return std::nullopt;
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid())
        return std::nullopt;

    std::string bytes(*length, '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(in.get(), bytes.data() + filled, bytes.size() - filled);
        if (count > 0)
            filled += count;
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool LocalFiles::write(const Path& file, std::string_view bytes) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Lies beside the target, since a rename cannot cross file systems: "a.txt" is written as
    // "a.txt.part".
    const Path temporary = Path(file) += ".part";
    std::error_code error;
    // An error is not checked here, because opening the temporary file then fails.
    fs::create_directories(folder, error);
    if (!writeSynced(temporary, bytes) || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool LocalFiles::remove(const Path& file) {
    // A file that is already missing counts as removed.
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

} // namespace platform
