#pragma once

#include "platform/desktop/LocalFiles.h"

#include <functional>

namespace platform {

/// Real files with the troubles of a real disk on request.
class FallibleFiles final : public LocalFiles {
public:
    using LocalFiles::LocalFiles;

    std::optional<std::uint64_t> freeSpace(const Path& folder) const override {
        return reportedFreeSpace ? reportedFreeSpace : LocalFiles::freeSpace(folder);
    }
    bool write(const Path& file, std::string_view bytes) override {
        return !refuses(file) && LocalFiles::write(file, bytes);
    }
    bool remove(const Path& file) override { return refuses(file) ? !exists(file) : LocalFiles::remove(file); }

    /// While set, no file can be written, copied to or removed.
    bool failWrites = false;
    /// The same, for the files of which this answers true.
    std::function<bool(const Path&)> failWriteIf;
    /// Stands in for the disk's own figure.
    std::optional<std::uint64_t> reportedFreeSpace;

private:
    bool refuses(const Path& file) const { return failWrites || (failWriteIf && failWriteIf(file)); }
};

} // namespace platform
