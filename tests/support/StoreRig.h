#pragma once

#include "save/MyFileManager.h"
#include "save/MySqlLite.h"
#include "support/StageFixture.h"
#include "toolkit/Settings.h"

#include <optional>

namespace support {

/// An empty stage with a real save store under it, and nothing else of the game.
struct StoreRig : StageRig {
    explicit StoreRig(platform::HeadlessOptions options = {}) : StageRig(std::move(options)) { restart(); }

    /// Drops the store, as the end of the app does.
    void quit() {
        progress.reset();
        so.reset();
    }

    /// Opens the same files afresh.
    void restart(const save::StoreOptions& options = {}) {
        quit();
        so.emplace(platform, stage.root(), settings, options);
        progress.emplace(*so, platform.clock());
    }

    toolkit::Settings settings;
    std::optional<save::MySqlLite> so;
    std::optional<save::MyFileManager> progress;
};

} // namespace support
