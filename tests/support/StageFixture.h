#pragma once

#include "display/ClipLibrary.h"
#include "display/Stage.h"
#include "driver/Driver.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace support {

inline constexpr platform::Size STAGE_SIZE{640, 1120};

/// The same options, with the one set of graphics that all tests of a process share.
platform::HeadlessOptions sharingGraphics(platform::HeadlessOptions options = {});

/// An empty stage on a headless device, with the game's own clips at hand and a driver to touch them. Storage
/// is a temporary folder unless the options name one.
struct StageRig {
    explicit StageRig(platform::HeadlessOptions options = {});

    /// Makes a clip and puts it at the front of the stage.
    display::ClipPtr show(std::string_view clipName);

    platform::HeadlessPlatform platform;
    display::ClipLibrary library;
    display::Stage stage;
    driver::Driver driver;
};

/// A rig for `TEST_F`. For another device or screen, derive from it and pass options to the constructor.
class StageFixture : public testing::Test, public StageRig {
protected:
    using StageRig::StageRig;
};

} // namespace support
