/*
 * Holds the text, number, list, picture and link helpers to exact results. The plain tests mostly
 * compare finished values with literals, so a change in rounding, padding or order shows as a
 * plain difference. The tests on the fixture also use its stage and platform: they draw small
 * pictures and read single pixels back, or read the clipboard and the opened addresses from the
 * platform's system object.
 */
#include "toolkit/Utility.h"

#include "support/StageFixture.h"
#include "toolkit/KUtil.h"
#include "toolkit/MyUtil.h"
#include "toolkit/ShareLinks.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using testing::ElementsAre;

// The tall Android screen scales by 640 / 1080, so 2340 becomes 1386 with the fraction dropped.
// That is 266 more than 1120, and the footer of 133 is half of it. The 800 x 1280 screen is
// squatter than 640 x 1120, so the height stays at 1120 and the width grows to 700. Windows and an
// empty screen keep 640 x 1120.
TEST(DisplaySize, GrowsInOneDirectionAndMovesHeaderAndFooter) {
    using platform::DeviceKind;
    struct Case {
        DeviceKind kind;
        platform::Size screen, display;
        double header, footer;
    };
    const Case cases[] = {
        {DeviceKind::Linux, {640, 1120}, {640, 1120}, 0, 0},
        {DeviceKind::Android, {1080, 1920}, {640, 1137}, 9, 9},
        {DeviceKind::Android, {1080, 2340}, {640, 1386}, 80, 133},
        {DeviceKind::Android, {800, 1280}, {700, 1120}, 0, 0},
        {DeviceKind::IOS, {1536, 2048}, {840, 1120}, 0, 0},
        {DeviceKind::Windows, {1080, 2340}, {640, 1120}, 0, 0},
        {DeviceKind::Linux, {0, 0}, {640, 1120}, 0, 0},
    };
    for (const auto& [kind, screen, display, header, footer] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        Settings settings;
        settings.setDisplaySize(platform::describeDevice(kind, screen));
        EXPECT_EQ(settings.displayWidth, display.width);
        EXPECT_EQ(settings.displaynHeight, display.height);
        EXPECT_EQ(settings.fit().header, header);
        EXPECT_EQ(settings.fit().footer, footer);
    }
}

TEST(Formats, WriteTextsNumbersAndTimes) {
    // All the calls run while this table is built, before the first comparison. The rows pin edge
    // cases: trim keeps tabs and full-width spaces, xReplace does not search its own insertions
    // again, and formatZero(-1234.5, 2) keeps the sign, the last two whole digits and the
    // fraction. The colon format drops part seconds: 6059999 ms is 100 minutes and 59.999 seconds,
    // written "100:59".
    const std::pair<std::string, std::string> cases[] = {
        {MyUtil::trim(" \r\n\tあ　\n "), "\tあ　"},
        {MyUtil::trim("\r\n "), ""},
        {MyUtil::xReplace("aXXbX", "X", "XX"), "aXXXXbXX"},
        {MyUtil::xReplace("abc", "", "X"), "abc"},
        {MyUtil::Han2Zen("第10話"), "第１０話"},
        {MyUtil::numberFormat(999), "999"},
        {MyUtil::numberFormat(-123456), "-123,456"},
        {MyUtil::numberFormat(1234567890123), "1,234,567,890,123"},
        {MyUtil::numberFormatJP(100000000), "1億0000万0000"},
        {MyUtil::formatZero(7, 3), "007"},
        {MyUtil::formatZero(-1234.5, 2), "-34.5"},
        {MyUtil::formatZero(1, 30), std::string(25, '0') + "1"},
        {Utility::numberFormat_precise(1234.5678), "1,234.5678"},
        {Utility::numberFormat_precise(-0.5), "-0.5"},
        {Utility::numberFormat_precise(-1234.25), "-1,234.25"},
        {Utility::numberFormat_precise(1e20), "100,000,000,000,000,000,000"},
        {Utility::numberFormat_precise(-1e19), "-10,000,000,000,000,000,000"},
        {Utility::numberFormat_precise(std::nan("")), "NaN"},
        {Utility::numberFormat_precise(HUGE_VAL), "Infinity"},
        {Utility::numberFormat_precise(-HUGE_VAL), "-Infinity"},
        {KUtil::_time_format_minutes(0), "00分00秒"},
        {KUtil::_time_format_minutes(65500), "01分05.5秒"},
        {KUtil::_time_format_minutes(9500), "00分9.5秒"},
        {KUtil::_time_format_minutes(69000), "01分09秒"},
        {KUtil::_time_format_colon(6059999), "100:59"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
    // 3725 seconds are one hour, two minutes and five seconds.
    EXPECT_THAT(MyUtil::secToArray(3725), ElementsAre("01", "02", "05"));
    EXPECT_EQ(Utility::getDigit(-1000), 4);
}

TEST(Lists, TurnShuffleAndRestack) {
    const Utility::Grid grid{{1, 2, 3}, {4, 5, 6}};
    // The first turn is clockwise, so the left column read upwards, 4 and 1, becomes the top row;
    // the reverse turn starts from the right column, 3 and 6.
    EXPECT_EQ(Utility::around2dArray(grid), (Utility::Grid{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(Utility::around2dArrayReverse(grid), (Utility::Grid{{3, 6}, {2, 5}, {1, 4}}));

    // The fixed seed keeps the order repeatable. The check for a changed order needs that, since a
    // shuffle may by chance return its input.
    platform::Random random(1);
    const std::vector<int> sorted = Utility::toArray(std::views::iota(1, 9));
    EXPECT_THAT(Utility::shuffle(random, sorted),
                testing::AllOf(testing::UnorderedElementsAreArray(sorted), testing::Ne(sorted)));

    const auto parent = display::Clip::create();
    for (const double y : {30, 99, 20, 10}) {
        parent->addChild(display::Clip::create());
        parent->children().back()->setY(y);
    }
    const auto before = parent->children();
    // Only the listed clips change places, and only among the slots they held. The clip at y 99 is
    // not listed and stays second, while 10, 20 and 30 fill the other slots from back to front.
    Utility::sortY({before[0], before[2], before[3]}, *parent);
    EXPECT_THAT(parent->children(), ElementsAre(before[3], before[1], before[2], before[0]));
}

using Helpers = support::StageFixture;

TEST_F(Helpers, CutAndScalePictures) {
    const display::Box red({20, 0, 20, 20}, 0xFF0000);
    // The red box fills the top right quarter. Scaled by 0.05, the 40 x 40 picture has four
    // pixels, of which only the second is red; the rest are opaque black, not transparent.
    const auto onBlack = MyUtil::movieClipToBitmapData(stage, red, {0, 0, 40, 40}, 1);
    EXPECT_THAT(MyUtil::createReSizeBitmapData(onBlack, 0.05).pixels,
                ElementsAre(0xFF000000, 0xFFFF0000, 0xFF000000, 0xFF000000));

    const auto tiles = Utility::mcSlicer(stage, red, 40, 40, 2, 2);
    // An assertion that ends the test, because the lines below index the second tile.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[1]->boundsInParent(), (platform::Rect{20, 0, 20, 20}));
    EXPECT_EQ(stage.snapshot(*tiles[1], {0, 0, 20, 20}).at(10, 10), 0xFFFF0000);

    for (const auto& [across, down] : {std::pair{0, 4}, {4, 0}, {-1, 2}})
        EXPECT_THROW(Utility::bitmapSlicer(onBlack, across, down), std::invalid_argument);
}

TEST_F(Helpers, SplitAFieldIntoATable) {
    display::TextField field(platform.graphics(), {});
    field.setText(" a,b,,c\nd \n\ne");
    EXPECT_THAT(MyUtil::textFieldToArray(field, ","), ElementsAre("", "a", "b"));
    // Blanks around a cell go, the empty cell after "b" ends its row, and the blank line ends the
    // table, so "c" and "e" are missing.
    EXPECT_THAT(MyUtil::textFieldToArrayArray(field, ",", 1, 0),
                ElementsAre(ElementsAre(), ElementsAre("a", "b"), ElementsAre("d")));
}

TEST_F(Helpers, ShareTextsAndAddressesComeFromTheSettings) {
    Settings settings;
    settings.domain = "host.invalid";
    auto& system = platform.system();
    display::TextField field(platform.graphics(), {});

    MyUtil::setShare(settings, field, "No.001<雨>");
    MyUtil::copyShare(system, field);
    EXPECT_EQ(system.clipboard, "ポムリーナ\nNo.001<雨>\nアプリ→http://host.invalid/qz-pomr\n");
    // An empty message leaves out its whole line, not just the words.
    MyUtil::setShare(settings, field, "");
    EXPECT_EQ(field.text(), "ポムリーナ\nアプリ→http://host.invalid/qz-pomr\n");

    MyUtil::_review(system, settings);
    MyUtil::_line_friend(system, settings);
    // The message must be percent-encoded as UTF-8: a bare & would end the in_msg parameter early.
    MyUtil::_fb(system, settings, "あ &1");
    EXPECT_THAT(system.openedUrls,
                ElementsAre("http://host.invalid/api_v1/review.php?app_id=139",
                            "http://host.invalid/qz-friend?139-banner",
                            "http://host.invalid/api_v1/fb.php?app_id=139&fb_ins=1&in_msg=%E3%81%82%20%261"));
}

} // namespace
} // namespace toolkit
