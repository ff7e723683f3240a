#pragma once

#include "display/ClipLibrary.h"
#include "display/Stage.h"
#include "platform/headless/HeadlessPlatform.h"

namespace tool {

/// The game's clips on an empty stage, without the game.
struct Studio {
    /// `installDir` may be empty, for the one beside the tool.
    explicit Studio(const std::string& installDir = {});

    /// The clips that the patterns name, in the patterns' order; "*" stands for any characters, and numbers in
    /// names sort by value. Throws if a pattern names none.
    std::vector<std::string> clipsMatching(const std::vector<std::string>& patterns) const;
    void savePng(const platform::Bitmap& picture, const platform::Path& file);

    platform::HeadlessPlatform platform;
    display::ClipLibrary clips;
    display::Stage stage;
};

} // namespace tool
