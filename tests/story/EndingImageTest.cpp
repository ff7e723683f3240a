/*
 * Draws ending pictures out of plain coloured blocks and reads single pixels to learn where the
 * figures stand, which way they face and which wall is behind them. The stage file supplies the
 * effects that move, turn and hide things before the picture is taken. One test draws pictures in
 * memory for several stages, the other writes those of one stage to a temporary folder.
 */
#include "story/EndingImage.h"

#include "script/StageFile.h"
#include "support/StageFixture.h"

namespace {

// Opaque colours with alpha in front, equal to the fills of the clips below. Chara3 is black and
// so matches none of them.
constexpr platform::Pixel PLAYER = 0xFFFF0000, HEROINE = 0xFF00FF00, WALL = 0xFF0000FF, OTHER_WALL = 0xFFFFFFFF;

/// Each figure is a block to the right of its waist, so that a mirrored one shows on the left.
class EndingImageTest : public support::StageFixture {
protected:
    EndingImageTest() {
        library.addClips(R"({
          "Block": {"template": true, "children": [{"rect": [0, -400, 50, 400], "fill": "$color"}]},
          "Chara1": {"like": "Block", "vars": {"color": "#f00"}}, "Chara3": {"like": "Block", "vars": {"color": "#000"}},
          "Chara2_1": {"like": "Block", "vars": {"color": "#0f0"}}, "Chara2_2": {"like": "Chara2_1"},
          "Chara2_8": {"like": "Chara2_1"}, "Chara2_12": {"like": "Chara2_1"},
          "Stage1Back": {"children": [{"rect": [-440, -710, 880, 1420], "fill": "#00f"}]},
          "Stage2Back": {"like": "Stage1Back"}, "Stage8Back": {"like": "Stage1Back"}, "Stage11Back": {"like": "Stage1Back"},
          "Stage14Back": {"children": [{"rect": [-440, -710, 880, 1420], "fill": "#fff"}]}
        })");
        // This folder does not exist yet, so writing the images has to create it.
        images.folder = output.path() / "new";
    }

    const script::StageFile file = script::StageFile::parse(R"({
      "TextList2": {}, "BranchMap2": {}, "Prolog2": {}, "Etc2": {"titleR": ["2", "図書館"]},
      "BadDetails2": {"1": ["../外/へ", "", 1, "2_1_01"], "2": ["絵なし", "", 1, ""]},
      "SerifEffect2": {"2_1_01": [["moveTo", 1, 0, 300], ["reverse", 1], ["reverse", 2], ["reverse", 2],
                                  ["changeBack", "Stage14Back"], ["visibleChara", 9]]}
    })");
    platform::TemporaryFolder output;
    story::EndingImage images{file, library, stage, platform.files()};
};

TEST_F(EndingImageTest, PosesEachStageAndItsEffects) {
    struct Case {
        int stageNo, endNo;
        int playerX, heroineX; ///< Inside each block; 0 for a figure that is hidden.
        platform::Pixel wall;
    };
    // All rows pass the same picture name, but only stage 2 has effects for it in the file. That
    // is why its wall is the one of stage 14.
    for (const Case& each : {Case{1, 1, 460, 130, WALL}, Case{8, 1, 460, 180, WALL}, Case{11, 1, 180, 0, WALL},
                             Case{14, 23, 180, 510, OTHER_WALL}, Case{2, 1, 275, 510, OTHER_WALL}}) {
        SCOPED_TRACE(each.stageNo);
        const platform::Bitmap picture = images.createEndingImage(each.stageNo, "2_1_01", "題", each.endNo);
        ASSERT_EQ(picture.area(), (platform::PixelRect{0, 0, 640, 400}));
        EXPECT_EQ(picture.at(5, 5), each.wall);
        EXPECT_EQ(picture.at(each.playerX, 200), PLAYER);
        if (each.heroineX)
            EXPECT_EQ(picture.at(each.heroineX, 200), HEROINE);
        else
            EXPECT_EQ(std::ranges::count(picture.pixels, HEROINE), 0);
    }
}

TEST_F(EndingImageTest, WritesInsideItsFolderWhateverTheTitle) {
    images.createStageImages(2);
    // Lists the outer folder, so a file written beside the new one would show up too. The slashes
    // in the title become underscores, and the ending without a picture leaves no file.
    EXPECT_EQ(platform.files().list(output.path()), std::vector{images.folder / "2_1_.._外_へ___2_1_01.png"});
}

} // namespace
