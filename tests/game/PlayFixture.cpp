/*
 * Runs the game on a test's own script and simple pictures, and offers a player's steps as
 * helpers. load() comes first: it starts the game and sets the stage number that enter() hands
 * over; play() and replay() both end in enter(). The helpers wait until a touch would work, some
 * with a few extra frames for an entrance to finish.
 */
#include "PlayFixture.h"

#include "toolkit/MyUtil.h"

#include <algorithm>

namespace {

/// Long enough for the hold after a new line.
constexpr int HOLD_FRAMES = 9;
/// Long enough for the options to appear, or a result's buttons.
constexpr int ENTRANCE_FRAMES = 24;

// load() puts the stage number in place of each #, so stage 11 gets Stage11Back and Prolog11_1.
constexpr const char* PICTURES = R"({
  "Test_Back": {"frames": 3, "script": {"1": "stop"}, "children": [{"rect": [-440, -710, 880, 1420], "fill": "#bde"}]},
  "Stage#Back": {"like": "Test_Back"},
  "Prolog#_1": {"like": "Test_Back"},
  "Item1": {"frames": 4, "script": {"1": "stop"}, "children": [{"ellipse": [0, 0, 90], "fill": "#fc3"}]},
  "WipeImage1": {"like": "InsetPicture"},
  "EscapeAria1": {"like": "EscapePicture", "vars": {"spots": [
    {"x": 120, "y": 300, "rx": 60, "ry": 60}, {"x": 320, "y": 300, "rx": 60, "ry": 60}, {"x": 520, "y": 300, "rx": 60, "ry": 60}]}},
  "SpecialEscape1": {"like": "EscapeAria1", "vars": {"marks": true}},
  "SpecialEscape2": {"like": "ScrollingEscapePicture", "vars": {"height": 2400, "spots": [
    {"x": 120, "y": 300, "rx": 60, "ry": 60}, {"x": 320, "y": 1500, "rx": 200, "ry": 150}]}}
})";

} // namespace

void PlayFixture::load(const TestScript& script) {
    stageNo = script.stageNo;
    // The stage file has to be in place before start(), while the clips need the library of the
    // running game.
    setStageFile(script.stageFile());
    start();
    using toolkit::MyUtil::xReplace;
    const std::string number = std::to_string(stageNo);
    services().library.addClips(
        xReplace(xReplace(PICTURES, "Stage#", "Stage" + number), "Prolog#", "Prolog" + number));
    progress().setHaveShowedVideoPop(true);
}

void PlayFixture::enter() {
    services().pro.selectedStageNo = stageNo;
    goTo(SceneId::PomriScene);
}

void PlayFixture::play(const TestScript& script) {
    load(script);
    // load() starts the game afresh, so the flag is set after it, and before enter() for the scene
    // to find it.
    services().pro.startDash = true;
    enter();
    driver().waitFor("talkMC");
}

void PlayFixture::replay(int endNo) {
    // The flag serves one visit and is cleared on the way in, so a further replay must set it
    // again.
    services().pro.isAlbumMode = true;
    services().pro.albumNo = endNo;
    enter();
}

// Does not tap, so the same line can be expected again or passed to read() afterwards.
void PlayFixture::expectLine(std::string_view text) {
    driver().waitUntil(
        [&] {
            return driver().shows("canNextMark") && driver().showsText(text) &&
                   driver().canTap("dummyTalkButton");
        },
        text);
    driver().frames(HOLD_FRAMES);
}

// The last line gets its tap too; use expectLine() for a line that should stay up.
void PlayFixture::read(std::initializer_list<std::string_view> lines) {
    for (const std::string_view text : lines) {
        expectLine(text);
        tapTalkArea();
    }
}

void PlayFixture::tapWhenReady(std::string_view path) {
    driver().waitUntilTappable(path);
    driver().tap(path);
}

void PlayFixture::choose(std::string_view text) {
    driver().waitForText(text);
    // The text is found before the option has finished appearing.
    driver().frames(ENTRANCE_FRAMES);
    driver().tapText(text);
}

void PlayFixture::expectResult(const std::string& view, std::string_view title) {
    driver().waitFor(view + ".endingInfo");
    driver().frames(ENTRANCE_FRAMES);
    EXPECT_TRUE(driver().showsText(title)) << driver().describe();
    EXPECT_TRUE(driver().showsText("STAGE　試験場"));
}

void PlayFixture::rollBack(std::string_view button) {
    tapWhenReady(button);
    tapWhenReady("videoRewardView.rollBackButton");
    // Wait for the fade to appear first, or the check for its end would pass before it has begun.
    driver().waitFor("fadeView");
    driver().waitUntil([&] { return !clip("fadeView").visible(); }, "the end of the rollback");
}

int PlayFixture::timesPlayed(const std::string& soundClass) {
    return static_cast<int>(std::ranges::count(platform().audio().played(), soundClass));
}

bool PlayFixture::isPlaying(const std::string& soundClass) {
    return std::ranges::count(platform().audio().playing(), soundClass) > 0;
}
