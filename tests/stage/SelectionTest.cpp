/*
 * Checks the pop-up that offers choices, from the options coming in to the report of the chosen
 * slot. Options are keys of the text list set in the constructor, and an empty key leaves its slot
 * empty. Slots count from 1, and the empty ones count as well. Taps made too early or after a
 * choice must change nothing.
 */
#include "stage/PlayFixture.h"

#include "save/MyFileManager.h"
#include "stage/SelectionController.h"

namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

class SelectionTest : public PlayFixture {
protected:
    SelectionTest() {
        // Row "c" has a long text and a short label as well, and a tap on it asks for confirmation
        // before it counts.
        setScript(
            R"({"TextList1": {"a": ["笑う"], "b": ["泣く"], "c": ["長い言い訳をする", "", "", 1, "", "select", "言い訳"]}})");
        drive(choice);
    }

    void offer(const std::vector<std::string>& options) {
        choice.startShowPop(options, 1, [this](int slot) { picks.push_back(slot); });
        frames(20);
    }

    display::Clip& pop = add("SelectsPop");
    SelectionController choice{services(), pop};
    std::vector<int> picks;
};

TEST_F(SelectionTest, TakesOneTapOnceEveryOptionIsIn) {
    EXPECT_EQ(services().stage.targetAt({320, 823}), nullptr);
    choice.startShowPop({"a", "b", "", ""}, 1, [this](int slot) { picks.push_back(slot); });
    frames(12);
    // After 12 frames the options are not all in yet, so this tap is lost. 8 frames later the
    // first tap on an option decides, and the one after it is ignored.
    driver().tapText("笑う");
    frames(8);
    driver().tapText("泣く");
    driver().tapText("笑う");
    EXPECT_TRUE(services().myFileManager.getAlreadyRead(1, "b"));
    driver().waitUntilGone("SelectsPop");
    EXPECT_THAT(picks, ElementsAre(2));
    EXPECT_THAT(heard(), ElementsAre("Button3Sound", "DecideSound"));

    choice.setVisibleSelectPop(true);
    // Making the pop-up visible with no choice on offer must not let it catch touches.
    EXPECT_EQ(services().stage.targetAt({320, 823}), nullptr);
    offer({"a", "b"});
    // Neither tap on "a" counted, so only "b" is marked as read.
    EXPECT_FALSE(driver().shows("selects1.select1.alreadyMark"));
    EXPECT_TRUE(driver().shows("selects1.select2.alreadyMark"));
}

TEST_F(SelectionTest, AFifthOptionTakesSixSlotsAndALongOneIsConfirmed) {
    offer({"a", "b", "", "", "c"});
    EXPECT_FALSE(driver().shows("selects2.select4"));
    // Cancelling leads back to the options, which is why the second round can tap the same one
    // again. The other button confirms it as slot 5.
    for (const char* button : {"cancelButton", "dummySelect"}) {
        driver().tap("selects2.select5");
        frames(10);
        EXPECT_TRUE(driver().showsText("長い言い訳をする"));
        driver().tap(pop.node(std::string("detailSelect.selectNode.") + button));
    }
    driver().waitUntilGone("SelectsPop");
    EXPECT_THAT(picks, ElementsAre(5));
    EXPECT_THAT(heard(),
                ElementsAre("Button3Sound", "Button3Sound", "CancelSound", "Button3Sound", "DecideSound"));
}

TEST_F(SelectionTest, AReportMayOpenTheNextChoice) {
    // The report starts a new choice while the old one is still finishing, and that must not wipe
    // out the new one. The single pick of 1 comes from the second choice.
    choice.startShowPop({"c", "a"}, 1, [this](int) {
        choice.startShowPop({"b"}, 1, [this](int slot) { picks.push_back(slot); });
    });
    frames(20);
    driver().tapText("笑う");
    frames(40);
    driver().tapText("泣く");
    frames(20);
    EXPECT_THAT(picks, ElementsAre(1));
}

TEST_F(SelectionTest, AChoiceThatWasPutAwayNeverReports) {
    offer({"a", "b"});
    driver().tapText("笑う");
    // The option has been tapped but not reported yet, and putting the pop-up away cancels the
    // report.
    choice.setVisibleSelectPop(false);
    frames(30);
    EXPECT_THAT(picks, IsEmpty());
}

} // namespace
