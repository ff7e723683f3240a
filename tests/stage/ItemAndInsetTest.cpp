/*
 * Checks the pop-up that shows an item and the inset picture that the story steers with words.
 * Both controllers are stepped every frame and can report through a callback, which sets one flag
 * here. An item is either shown and closed by separate calls, or opened as a link item, which
 * nextItem() steps through frame by frame and then closes.
 */
#include "stage/PlayFixture.h"

#include "stage/ShowItemController.h"
#include "stage/WipeController.h"

namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

class ItemAndInsetTest : public PlayFixture {
protected:
    ItemAndInsetTest() {
        // Item1 has 3 frames, so two steps reach the last one and a third step closes it.
        services().library.addClips(R"({
          "Item1": {"like": "ItemPicture", "frames": 3, "vars": {"caption": "手紙"}}, "Item2": {"like": "Item1"},
          "WipeImage1": {"like": "InsetPicture", "vars": {"caption": "そのころ"}}
        })");
        drive(items, inset);
    }

    display::Clip& pop = add("ShowItemPop");
    display::Clip& view = add("WipeView");
    ShowItemController items{services(), pop};
    WipeController inset{services().library, view};
    bool reported = false;
};

TEST_F(ItemAndInsetTest, AnItemSoundsOnlyWithItsEffectAndOnlyIfItCameIn) {
    items.startShowPop(1, true);
    frames(3);
    EXPECT_THAT(heard(), ElementsAre("BashiSound"));
    items.startClosePop([this] { reported = true; });
    // An item on its way out still counts as showing until its closing has been reported.
    EXPECT_TRUE(items.isShowing());
    framesUntil(reported);
    EXPECT_FALSE(items.isShowing() || pop.visible());

    items.startShowPop(1, false);
    frames(3);
    EXPECT_FALSE(driver().shows("lineEffect"));
    items.startShowPop(1, true);
    // Closed before a single frame has passed, so the item never came in and stays silent. An
    // empty callback is allowed.
    items.startClosePop({}, false);
    frames(3);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(ItemAndInsetTest, ALinkItemStepsAndClosesAndTheNextOneOutlivesThatClosing) {
    items.startShowLinkItem(0);
    EXPECT_FALSE(items.isShowing());
    items.startShowLinkItem(1);
    frames(3);
    items.nextItem();
    items.nextItem();
    EXPECT_EQ(driver().node("Item1").asClip()->currentFrame(), 3);
    EXPECT_FALSE(items.canClose());
    items.nextItem();
    EXPECT_TRUE(items.canClose() && !items.isShowing());

    // Opened right after the other item began to close, so the end of that closing must not hide
    // this one.
    items.startShowLinkItem(2, 4);
    frames(6);
    EXPECT_TRUE(items.isShowing() && driver().shows("Item2"));
    EXPECT_EQ(items._lastItemNo(), 2);
}

TEST_F(ItemAndInsetTest, TheInsetReportsEveryWordUnlessReset) {
    const auto act = [&](const char* word) {
        inset.finishFunc = [this] { reported = true; };
        inset.wipeAction(word, "1");
    };
    for (const char* word : {"nonsense", "close", "show"}) {
        act(word);
        // 0 frames means that the report came from within wipeAction() itself. An unknown word
        // reports too, so that whoever waits for it can go on.
        EXPECT_EQ(framesUntil(reported), 0) << word;
    }
    EXPECT_TRUE(driver().showsText("そのころ"));

    act("extend");
    frames(3);
    EXPECT_NEAR(view.scaleX(), 0.4772, 1e-4);
    // With the 3 frames above, the whole growth takes 25 frames and ends at a scale of 0.9.
    EXPECT_EQ(framesUntil(reported), 22);
    EXPECT_EQ(view.scaleY(), 0.9);

    act("shink");
    // Resetting in mid-shrink hides the inset at once and drops the pending report.
    inset.reset();
    frames(30);
    EXPECT_FALSE(reported || inset._isShowing() || view.visible());
}

} // namespace
