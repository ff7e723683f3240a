#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Path = std::filesystem::path;

/// The device's file system. Nothing here throws: a failure is false or nothing.
class Files {
public:
    virtual ~Files() = default;

    /// The app's private, writable folder.
    virtual Path storageDir() const = 0;
    /// The read-only folder that the game shipped with.
    virtual Path installDir() const = 0;
    virtual Path homeDir() const = 0;

    virtual bool exists(const Path& path) const = 0;
    virtual std::optional<std::uint64_t> size(const Path& file) const = 0;
    /// In seconds since 1970.
    virtual std::optional<std::int64_t> modified(const Path& file) const = 0;
    virtual std::optional<std::uint64_t> freeSpace(const Path& folder) const = 0;
    /// Every file at or below the folder, sorted.
    virtual std::vector<Path> list(const Path& folder) const = 0;
    virtual std::optional<std::string> read(const Path& file) const = 0;

    /// Makes the folder if need be, writes a temporary file, syncs it and renames it: whatever happens, the
    /// file holds either the old bytes or the new.
    virtual bool write(const Path& file, std::string_view bytes) = 0;
    /// True if the file is gone afterwards.
    virtual bool remove(const Path& file) = 0;

    /// Replaces `to` as safely as `write` does.
    bool copy(const Path& from, const Path& to) {
        const auto bytes = read(from);
        return bytes && write(to, *bytes);
    }
};

} // namespace platform
