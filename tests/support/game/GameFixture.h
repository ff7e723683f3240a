#pragma once

#include "app/Main.h"
#include "support/StageFixture.h"

#include <optional>

namespace support {

/// The whole game on a headless device. Every launch is a new device and a new `app::Main` on the same save
/// folder, so references taken from one launch end with it.
class GameRig {
public:
    GameRig();

    // What the next launch starts with.

    platform::HeadlessOptions options;
    toolkit::Settings settings;
    /// Takes the place of the game's own stage file; with nothing, there is no such file.
    void setStageFile(std::optional<std::string_view> text);

    /// Builds the game and runs nothing yet. A game still running is killed first, without any notice.
    void launch();
    /// Launches and waits for the title.
    void start();
    /// Closes the running game as a player does, and starts it again.
    void restart();

    /// Runs until the scene has started and the loading clip is gone.
    void waitForScene(frame::SceneId id);
    /// Switches to a scene directly, without an interstitial, and waits for it.
    void goTo(frame::SceneId id);
    /// The scene that has started; nothing during a switch.
    std::optional<frame::SceneId> scene();

    platform::HeadlessPlatform& platform() { return run().platform; }
    frame::Services& services() { return run().main.services(); }
    driver::Driver& driver() { return run().driver; }

private:
    struct Run {
        Run(const platform::HeadlessOptions& options, const toolkit::Settings& settings);

        platform::HeadlessPlatform platform;
        app::Main main;
        driver::Driver driver;
    };

    Run& run() { return run_.value(); }

    platform::TemporaryFolder storage_;
    platform::TemporaryFolder install_;
    std::optional<Run> run_;
};

/// The rig for `TEST_F`. Nothing runs until `launch` or `start`.
class GameFixture : public testing::Test, public GameRig {};

} // namespace support
