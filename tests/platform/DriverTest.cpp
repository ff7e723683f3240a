/*
 * Drives a small stage as a player would, by node path, by visible text and by script. The fixture
 * fills the stage with named rectangles whose click listeners append name and label to one list,
 * so that a test can tell which node a tap really reached.
 */
#include "display/Shape.h"
#include "display/TextField.h"
#include "driver/Script.h"
#include "support/StageFixture.h"

#include <gmock/gmock.h>

using namespace display;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// On a screen of twice the stage's size, so that a mix-up of pixels and units shows.
struct DriverTest : support::StageFixture {
    DriverTest() : StageFixture({.device = {.screen = {1280, 2240}}}) {}

    /// A named rectangle that notes its clicks.
    Clip& add(Clip& parent, const std::string& name, const Rect& area, const std::string& label = {}) {
        const ClipPtr clip = Clip::create(name);
        clip->addChild(std::make_shared<Box>(area, 0xFF80A0));
        clip->setTouchChildren(false);
        if (!label.empty()) {
            const auto field = std::make_shared<TextField>(platform.graphics(), TextStyle{.box = area});
            field->setText(label);
            clip->addChild(field);
        }
        // The connection is kept in the fixture so that the listener stays connected for the whole
        // test.
        listeners.push_back(clip->onPointer(
            PointerPhase::Click, [this, word = name + label](const PointerEvent&) { clicks.push_back(word); }));
        parent.addChild(clip);
        return *clip;
    }

    Clip& root = stage.root();
    std::vector<std::string> clicks;
    std::vector<platform::Connection> listeners;
};

TEST_F(DriverTest, TapsWhatIsLeftUncoveredOfTheNodeThatIsMeant) {
    const ClipPtr list = Clip::create("list");
    root.addChild(list);
    add(*list, "row", {0, 100, 600, 100}, "はい");
    add(*list, "row", {0, 200, 600, 100}, "はい、よろこんで");
    add(*list, "row", {0, 300, 600, 100}, "いいえ").setVisible(false);
    // Covers the rows from x = 100 on, so a tap has to find the strip of 100 units left free
    // beside it.
    add(root, "banner", {100, 0, 540, 1120});

    // Without a number the later of the two visible rows is meant, and `#1` picks the first. A
    // text that matches a label entirely wins over one that only contains it.
    driver.tap("list.row");
    driver.tap("row#1");
    driver.tapText("はい");
    driver.tapText("よろこんで");
    EXPECT_THAT(clicks, ElementsAre("rowはい、よろこんで", "rowはい", "rowはい", "rowはい、よろこんで"));
    EXPECT_THAT(driver.texts(), ElementsAre("はい", "はい、よろこんで"));
}

TEST_F(DriverTest, SaysWhyAPlayerCouldNotTap) {
    const auto refusal = [&](const char* path, const char* reason) {
        EXPECT_THAT([&] { driver.tap(path); }, ThrowsMessage<driver::Failure>(HasSubstr(reason)));
    };
    add(root, "under", {100, 100, 100, 100});
    // Transparent, but still in the way of "under", so the refusal names this node.
    add(root, "fade", {0, 0, 640, 300}).setAlpha(0);
    add(root, "away", {700, 400, 100, 100});
    const ClipPtr panel = Clip::create("panel");
    root.addChild(panel);
    add(*panel, "inside", {100, 400, 100, 100});
    panel->setVisible(false);

    refusal("under", "fade");
    // The reason names the hidden parent, not the node that was asked for.
    refusal("inside", "panel\" is hidden");
    refusal("away", "off the screen");
    refusal("panel.under", "nothing on the stage");
    EXPECT_THROW(driver.waitFor("inside", 3), driver::Failure);
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(DriverTest, DragsOverFrames) {
    add(root, "surface", {0, 0, 640, 1120});
    std::vector<double> heights;
    listeners.push_back(platform.loop().frame.connect([&] { heights.push_back(stage.pointer().y); }));
    // Starts at the middle, y = 560, and moves 100 units up in each of three frames.
    driver.drag("surface", {0, -300}, 3);
    EXPECT_THAT(heights, ElementsAre(460, 360, 260));
}

TEST_F(DriverTest, AScriptWaitsForItsButtonAndNamesTheLineThatFails) {
    Clip& button = add(root, "button", {100, 200, 200, 100}, "次 へ");
    button.setVisible(false);
    // The button appears only after half a second, so the first tap of the script has to wait for
    // it.
    listeners.push_back(platform.loop().after(500, [&] { button.setVisible(true); }));
    std::ostringstream out;
    const auto run = [&](const char* script) { driver::runScript(script, "steps", driver, platform, out); };

    run("# comment\r\n  tap button#1\r\n\ntap-text 次 へ\nwhere button\ntexts");
    // `where` gives the middle in stage units: 100 + 200 / 2 and 200 + 100 / 2, though the screen
    // has twice as many pixels.
    EXPECT_EQ(out.str(), "200 250\n次 へ\n");
    for (const char* script :
         {"tap button\ntop button", "tree\ntap-at 1", "tree\nframes 1 2", "tree\ntap-text 前"})
        EXPECT_THAT([&] { run(script); }, ThrowsMessage<driver::Failure>(testing::StartsWith("steps:2: ")));
    // Both clicks come from the first script. `tap button` before the misspelt `top` would add a
    // third, so that script must fail before its first line runs.
    EXPECT_EQ(clicks.size(), 2U);
}

} // namespace
