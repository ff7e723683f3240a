/*
 * Checks what the display code draws by comparing pixels, whole pictures and cached rasters.
 * Single pixels come from snapshots of a clip that was never put on the stage, while the redraw
 * tests show a clip and hold the picture built up by successive draws against a full screenshot.
 * The cache tests make a RasterCache of their own, so that nothing the stage draws can disturb
 * what they measure.
 */
#include "display/RasterCache.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "support/StageFixture.h"

namespace {

using namespace display;
using platform::Pixel;

class Drawing : public support::StageFixture {
protected:
    /// One pixel of the children, drawn on nothing.
    Pixel pixelOf(const std::string& children, int x, int y) {
        // Each call defines "Sample" anew, so make has to come after addClips, or the pixel would
        // belong to the case before.
        library.addClips(R"({"Sample": {"children": [)" + children + "]}}");
        return stage.snapshot(*library.make("Sample"), {0, 0, 100, 100}).at(x, y);
    }
};

TEST_F(Drawing, TransformsColoursAndMasksGiveTheRightPixels) {
    const std::string disc = R"("ellipse": [50, 50, 40], "fill": "#c86432")";
    struct Case {
        std::string children;
        int x, y;
        Pixel expected;
    };
    // Pixels are 0xAARRGGBB with the alpha multiplied in, so half-transparent blue is 0x80000080.
    // Some points sit in a box but outside its ellipse: (12, 12) is about 54 from the centre of
    // the disc, whose radius is 40, and (42, 62) is about 17 from the centre of the hole, whose
    // radius is 15. A brightness of -0.3 keeps 70 percent of each channel, so 200, 100, 50 become
    // 140, 70, 35; the half blue tint gives 100, 50, 153.
    const Case cases[] = {
        {"{" + disc + "}", 50, 50, 0xFFC86432},
        {"{" + disc + "}", 12, 12, 0},
        {"{" + disc + R"(, "bright": -0.3})", 50, 50, 0xFF8C4623},
        {"{" + disc + R"(, "tint": "#00f:0.5"})", 50, 50, 0xFF643299},
        {"{" + disc + R"(, "scale": [-1, 1], "at": [50, 0]})", 5, 50, 0xFFC86432},
        {"{" + disc + R"(, "mask": {"rect": [0, 0, 50, 100]}})", 50, 50, 0},
        {"{" + disc + R"(, "mask": {"ellipse": [30, 50, 15]}})", 30, 50, 0xFFC86432},
        {"{" + disc + R"(, "mask": "hole"}, {"name": "hole", "ellipse": [30, 50, 15], "fill": "#fff"})", 42, 62,
         0},
        {R"({"rect": [0, -5, 90, 10], "fill": "#f00", "rotate": 45})", 50, 50, 0xFFFF0000},
        {R"({"svg": "<path d='M0,-5H90V5H0Z' fill='#f00'/>", "rotate": 90, "at": [50, 0]})", 50, 80,
         0xFFFF0000},
        // A group fades as one piece: the red does not show through the blue.
        {R"({"alpha": 0.5, "children": [{"rect": [0, 0, 99, 99], "fill": "#f00"}, {"rect": [0, 0, 99, 99], "fill": "#00f"}]})",
         50, 50, 0x80000080},
        {R"({"text": "■", "size": 40, "at": [50, 50], "color": "#fff", "outline": ["#00f", 12]})", 28, 50,
         0xFF0000FF},
    };
    for (const Case& c : cases) {
        const Pixel pixel = pixelOf(c.children, c.x, c.y);
        // The channels are compared one by one, because a rounding difference of 1 in red would be
        // 65,536 between whole pixels.
        for (const int shift : {0, 8, 16, 24})
            EXPECT_NEAR(pixel >> shift & 0xFF, c.expected >> shift & 0xFF, 1) << c.children;
    }
}

TEST_F(Drawing, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingEverything) {
    library.addClips(R"({"Busy": {"frames": 40, "children": [
      {"rect": [0, 0, 640, 1120], "fill": ["#8cf", "#fed"]},
      {"name": "a", "clip": "Chara1", "at": [200, 600], "keys": "1; 9 x=260; 12 frame=shocked; 20 alpha=0.4; 30 alpha=1 rotate=9"},
      {"name": "b", "clip": "Chara2_1", "at": [420, 600], "mask": {"ellipse": [0, -200, 150], "keys": "1; 40 y=90"}},
      {"text": "ポム", "at": [300, 300], "outline": ["#fff", 5], "on": "5-14, 25", "keys": "1; 14 bright=0.6"}
    ]}})");
    const ClipPtr busy = show("Busy");
    platform.screen().watched = true;
    // 42 passes outrun the 40 frames of the clip, so its return from the last frame to the first
    // is compared as well.
    for (int frame = 0; frame < 42; ++frame) {
        // Raises "b" on passes 0, 14 and 28 and "a" on 7, 21 and 35, so that a change of stacking
        // order alone has to be redrawn too.
        if (frame % 7 == 0)
            busy->addChild(busy->node(frame % 2 ? "a" : "b"));
        driver.frames();
        stage.draw(); // What has only just turned is sharp from its second frame on.
        ASSERT_TRUE(platform.screen().shown == stage.screenshot()) << "frame " << frame;
    }
}

TEST_F(Drawing, AFrameInWhichNothingChangedDrawsNothingAndAZoomEndsSharp) {
    const ClipPtr button = show("KitButton");
    button->setPosition(320, 560);
    ASSERT_TRUE(stage.draw());
    EXPECT_FALSE(stage.draw());

    button->setScale(1.2);
    stage.draw();
    // The limit is 56,000 square units, so a zoom of the button that redraws the whole screen
    // fails here.
    EXPECT_LT(platform.screen().lastChanged.at(0).area(), 400 * 140);
    stage.draw();
    // What the two draws after the zoom return is left open; by the third there must be nothing
    // left to do.
    EXPECT_FALSE(stage.draw());
    EXPECT_TRUE(platform.screen().shown == stage.screenshot());
}

TEST_F(Drawing, ThePictureCacheKeepsToItsBudget) {
    constexpr std::size_t BUDGET = 200'000;
    RasterCache cache(platform.graphics());
    cache.setBudget(BUDGET);
    // Keeps all the images alive to the end, so the cache cannot stay small merely because they
    // died. At four bytes a pixel each takes 40,000 bytes: five fill the budget, and all 20 would
    // need 800,000.
    std::vector<std::shared_ptr<Picture>> pictures;
    for (int i = 0; i < 20; ++i) {
        const auto& image = pictures.emplace_back(Picture::fromBitmap({100, 100, 0xFF00FF00}))->image();
        const auto raster = cache.find(image, {}, image->bounds(), true).raster;
        cache.finishFrame();
        // A raster used in the frame just finished has to survive the trimming, even when the
        // budget is full.
        EXPECT_EQ(cache.find(image, {}, image->bounds(), true).raster, raster);
        EXPECT_LE(cache.bytes(), BUDGET);
    }
}

TEST_F(Drawing, ATextMadeAgainIsDrawnFromTheRasterOfTheOneBefore) {
    RasterCache cache(platform.graphics());
    const auto rasterOf = [&](const char* text, Color color) {
        // The field dies with each call, so its raster can be found again only by what the text
        // looks like, not by which field made it.
        TextField field(platform.graphics(), {.color = color, .outlines = {{0xFFFFFF, 4}}});
        field.setText(text);
        const auto& image = field.image();
        const auto raster = cache.find(image, {2}, image->bounds(), true).raster;
        cache.finishFrame();
        return raster;
    };
    const auto first = rasterOf("ポムれ！", 0xE8286F);
    EXPECT_EQ(rasterOf("ポムれ！", 0xE8286F), first);
    EXPECT_NE(rasterOf("ポムれ！", 0x3B2337), first);
    EXPECT_NE(rasterOf("ポムれ?", 0xE8286F), first);
    EXPECT_EQ(rasterOf("ポムれ！", 0xE8286F), first);
}

TEST_F(Drawing, ASnapshotSurvivesBeingSavedAsPng) {
    // The region starts left of and above the clip's origin, and the scale of 2 turns its 80 units
    // into 160 pixels.
    const platform::Bitmap picture = stage.snapshot(*library.make("Sunburst"), {-40, -30, 80, 60}, 2);
    EXPECT_EQ(picture.width, 160);
    EXPECT_TRUE(platform.graphics().decodePicture(platform.graphics().encodePng(picture)) == picture);
}

} // namespace
