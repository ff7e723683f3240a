/*
 * Declares file access on the local disk, with the storage, install and home folders fixed at
 * construction.
 */
#pragma once

#include "platform/Files.h"

namespace platform {

/// The three folders that the game knows of.
struct Folders {
    Path storage;
    Path install;
    Path home;
};

/// The computer's own file system.
class LocalFiles : public Files {
public:
    explicit LocalFiles(Folders folders) : folders_(std::move(folders)) {}

    Path storageDir() const override { return folders_.storage; }
    Path installDir() const override { return folders_.install; }
    Path homeDir() const override { return folders_.home; }

    bool exists(const Path& path) const override;
    // Queries answer nothing on failure, so an empty file, with size 0, can be told from an
    // unreadable one.
    std::optional<std::uint64_t> size(const Path& file) const override;
    std::optional<std::int64_t> modified(const Path& file) const override;
    std::optional<std::uint64_t> freeSpace(const Path& folder) const override;
    std::vector<Path> list(const Path& folder) const override;
    std::optional<std::string> read(const Path& file) const override;
    // Creates missing parent folders and replaces an existing file only once the new content is
    // complete.
    bool write(const Path& file, std::string_view bytes) override;
    bool remove(const Path& file) override;

private:
    Folders folders_;
};

} // namespace platform
