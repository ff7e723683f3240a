#pragma once

#include "save/MyFileManager.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

/// The game at its title, on a script of one line a stage that has the real number of endings, and with an
/// empty play scene. Ending e of stage s is titled "結末s-e"; its rarity is e up to 4, and it has a line if e
/// is odd.
class MenuFixture : public support::GameFixture {
protected:
    using SceneId = frame::SceneId;
    using StageStatus = save::StageStatus;

    MenuFixture();
    void SetUp() override { begin(); }
    /// Starts the game, or starts it again on the same save.
    void begin();

    save::MyFileManager& progress() { return services().myFileManager; }
    /// Marks endings as seen: those of stage 1 first, then of stage 2, and so on.
    void seeEndings(int count);

    display::Clip& clip(std::string_view path) { return *driver().node(path).asClip(); }
    /// Taps, and lets whatever that starts come to rest.
    void tap(std::string_view path);
    void settle() { driver().frames(SETTLE_FRAMES); }
    /// How often the effect of that registered name was played.
    int timesPlayed(std::string_view sound);

private:
    static constexpr int SETTLE_FRAMES = 24;
};
