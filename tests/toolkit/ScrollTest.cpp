/*
 * Checks how a scroll moves a masked list of rows by drag, fling, meter bar and buttons, and how
 * it settles at either end. Tests feed pointer positions through the driver and tick the stage and
 * then the scroll, which moves the content in its play_loop. The exact tick counts pin down the
 * easing.
 */
#include "support/StageFixture.h"
#include "toolkit/MyScroll.h"

namespace toolkit {
namespace {

/// Ten rows of 200 units behind a window from y 100 to 900.
class Scroll : public support::StageFixture {
protected:
    static constexpr double START = 100;
    // Ten rows make 2000 units, so the last one ends at the window's lower edge when y is 900 -
    // 2000 = -1100.
    static constexpr double END = -1100;

    Scroll() {
        library.addClips(R"({"List": {"children": [
          {"name": "window", "rect": [0, 100, 500, 800]},
          {"name": "rows", "at": [0, 100], "mask": "window", "children": [
            {"name": "row$i", "repeat": 10, "step": "y=200", "children": [{"rect": [0, 0, 500, 200]}]}]},
          {"name": "track", "rect": [560, 100, 40, 440]},
          {"name": "bar", "at": [580, 120], "children": [{"rect": [-20, -20, 40, 40]}]},
          {"name": "up", "rect": [560, 600, 40, 40]},
          {"name": "down", "rect": [560, 700, 40, 40]}]}})");
        list = show("List");
        rebuild();
    }

    display::Clip& rows() { return list->clip("rows"); }

    void rebuild() {
        scroll.reset();
        rows().setY(START);
        scroll.emplace(rows(), clicks, settings);
        scroll->_start();
    }

    void tick(int count = 1) {
        while (count-- > 0) {
            driver.frames();
            scroll->play_loop();
        }
    }

    /// Presses at y 500, visits each y for a frame, and keeps holding.
    void holdAlong(std::initializer_list<double> ys) {
        driver.pressAt({250, 500});
        for (const double y : ys) {
            driver.moveTo({250, y});
            tick();
        }
    }

    Settings settings;
    MyClickManager clicks{platform.loop(), stage, -0.3};
    display::ClipPtr list;
    std::optional<MyScroll> scroll;
};

TEST_F(Scroll, FollowsThePointerFromSixUnitsOnAndThenCoasts) {
    // A move of 5.9 units does not start a drag; 6 units do and count in full, giving 94. The last
    // step of 20 then coasts on for about 230 units.
    holdAlong({494.1});
    EXPECT_EQ(rows().y(), START);
    driver.moveTo({250, 494});
    tick();
    EXPECT_EQ(rows().y(), START - 6);
    driver.moveTo({250, 474});
    tick();
    driver.release();
    tick(100);
    EXPECT_NEAR(rows().y(), START - 26 - 20 * 11.5, 3);
}

TEST_F(Scroll, APressStopsAFlingDead) {
    holdAlong({450});
    driver.release();
    tick(2);
    const double caughtAt = rows().y();
    driver.tapAt({250, 500});
    tick(10);
    EXPECT_EQ(rows().y(), caughtAt);
}

TEST_F(Scroll, SnapsOntoTheEndAfterAMovingRelease) {
    rows().setY(END);
    holdAlong({430, 420});
    driver.release();
    tick(14);
    EXPECT_LT(rows().y(), END);
    tick();
    EXPECT_EQ(rows().y(), END);
}

TEST_F(Scroll, EasesBackToTheStartAfterAStillRelease) {
    // The repeated y is a frame of rest, so the release carries no speed. The content then settles
    // about 1.6 units from the start and stays there.
    holdAlong({580, 580});
    driver.release();
    tick(33);
    const double settled = rows().y();
    EXPECT_NEAR(settled, START + 1.6, 0.1);
    tick(10);
    EXPECT_EQ(rows().y(), settled);
}

TEST_F(Scroll, LeavingTheWindowEndsTheDrag) {
    holdAlong({560, 580});
    platform.pointer(platform::PointerInput::Action::Leave, {250, 580});
    tick(15);
    EXPECT_EQ(rows().y(), START);
}

TEST_F(Scroll, HidesRowsFarOutsideTheWindow) {
    // Row 1 now starts at -101, which is 201 above the window, and is hidden. Row 7 starts at
    // 1099, only 199 below the window's edge at 900, and stays; row 8 at 1299 goes.
    rows().setY(START - 201);
    tick();
    std::string shown;
    for (int row = 1; row <= 10; ++row)
        shown += rows().node("row" + std::to_string(row)).visible() ? '#' : '.';
    EXPECT_EQ(shown, ".######...");
}

TEST_F(Scroll, ATallDisplayAddsRoomAndShortContentHasNone) {
    // The display is 266 units taller than the stage's 1120, and half of that, 133, is added at
    // the far end.
    settings.displaynHeight = 1386;
    rebuild();
    EXPECT_EQ(scroll->minY(), END - 133);
    EXPECT_EQ(scroll->maxY(), START);

    // The two rows left fill 400 of the window's 800 units, so there is nothing to scroll.
    for (int row = 3; row <= 10; ++row)
        rows().node("row" + std::to_string(row)).removeFromParent();
    rebuild();
    scroll->toUseDepthMeter(list->clip("bar"), list->node("track"));
    driver.dragFrom({250, 400}, {0, -120});
    tick(30);
    EXPECT_EQ(rows().y(), START);
    EXPECT_EQ(scroll->getNowPercent(), 1);
    EXPECT_EQ(list->node("bar").y(), 120);
}

TEST_F(Scroll, TheDepthMeterDrivesAndFollowsTheContent) {
    scroll->toUseDepthMeter(list->clip("bar"), list->node("track"), &list->node("up"), &list->node("down"));
    driver.pressAt({580, 120});
    // The bar can run from 120 to 520 within the track, so 320 is halfway and puts the rows at
    // -500.
    driver.moveTo({580, 320});
    tick();
    driver.release();
    EXPECT_EQ(rows().y(), (START + END) / 2);

    driver.tap("down");
    tick();
    // The percentage falls from 1 at the start to 0 at the end. The button takes 0.05 off the
    // half, so the bar stands at 120 + 0.55 * 400 = 340.
    EXPECT_NEAR(scroll->getNowPercent(), 0.45, 1e-9);
    EXPECT_NEAR(list->node("bar").y(), 340, 1e-9);
}

} // namespace
} // namespace toolkit
