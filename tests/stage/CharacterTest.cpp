/*
 * Sends effect rows to CharacterController in the form a stage file has, and checks the slots and
 * the pictures in them. run wraps the rows in a script and applies them at once; the tests then
 * step frames to let moves, loops and swimming play. State carries over from one run to the next,
 * such as an unfinished move or the picture that a special one hides, so the order of the runs
 * matters.
 */
#include "stage/PlayFixture.h"

#include "script/Pro.h"
#include "stage/CharacterController.h"
#include "stage/TalkTextManager.h"

namespace {

using namespace stage;
using testing::ElementsAre;

constexpr const char* CLIPS = R"({
  "Slot": {"frames": 12, "labels": {"hop": 2, "nod": 8}, "script": {"1, 7, 12": "stop"},
           "children": [{"name": "charaMC", "children": []}]},
  "Figure": {"frames": 30, "script": {"1": "stop"}},
  "Chara1": {"like": "Figure"}, "Chara1Fes": {"like": "Figure"}, "Chara3": {"like": "Figure"},
  "Chara2_1": {"like": "Figure"}, "Chara2_5": {"like": "Figure"}, "Chara2_6": {"like": "Figure"},
  "Chara2_7": {"like": "Figure"}, "Chara2_13": {"like": "Figure"},
  "SPChara1": {"frames": 40, "children": [{"name": "inherit", "frames": 20, "children": []},
                                          {"name": "chara2", "clip": "Figure"}]},
  "SPChara2": {"like": "SPChara1"}
})";

class CharacterTest : public PlayFixture {
protected:
    // charas is an optional because its slots and clips have to exist before it is built. Adding
    // the slots from 4 down to 1 leaves slot 1 in front.
    CharacterTest() {
        services().library.addClips(CLIPS);
        for (int number = 4; number >= 1; --number)
            slots[number] = &add("Slot");
        charas.emplace(services(), slots, script::Pro::FASHION_OUT, 1);
        charas->talkTextManager = &talk;
        charas->effectMC = &add("Figure");
        drive(*charas);
    }

    /// Applies effect rows, written as in the stage file.
    void run(const std::string& rows) {
        setScript(R"({"SerifEffect1": {"talk": [)" + rows + "]}}");
        charas->setCharaEffects("talk", 1);
    }

    display::Clip& picture(int slot) { return *slots[slot]->clip("charaMC").children().at(0)->asClip(); }

    display::Clip& window = add("TalkMC");
    TalkTextManager talk{services(), window};
    CharacterController::Slots slots{};
    std::optional<CharacterController> charas;
};

TEST_F(CharacterTest, CastsEachStage) {
    const auto cast = [&](int fashion, int stageNo) {
        const CharacterController other(services(), slots, fashion, stageNo);
        return std::vector{picture(1).className(), picture(2).className(), picture(3).className(),
                           picture(4).className()};
    };
    EXPECT_THAT(cast(1, 7), ElementsAre("Chara1", "Chara2_7", "Chara2_6", "Chara3"));
    EXPECT_THAT(cast(1, 13), ElementsAre("Chara1", "Chara2_13", "Chara3", "Chara2_5"));
    EXPECT_THAT(cast(3, 11), ElementsAre("Chara1Fes", "Chara1Fes", "Chara3", "Chara3"));
}

TEST_F(CharacterTest, MovesShareTheLastDurationAndANewOneCutsThemShort) {
    run(R"(["moveTo", 1, 100, 340], ["quickMoveTo", 2, 0, 60], ["waitAnimation"])");
    frames(6);
    // Slot 1 goes from 100 to 340 in six steps of 40, and the first frame takes none: 100 + 5 * 40
    // = 300. The quick duration comes last and counts for this slot too.
    EXPECT_EQ(slots[1]->x(), 300);
    EXPECT_FALSE(window.visible());
    frames();
    EXPECT_EQ(slots[2]->x(), 60);
    EXPECT_TRUE(window.visible());

    run(R"(["slowMoveTo", 1, 0, 480])");
    frames(3);
    run(R"(["reverse", 2], ["moveTo", 2, 0, 240])");
    // The new move puts slot 1 at its goal of 480 at once instead of letting it run on.
    EXPECT_EQ(slots[1]->x(), 480);
    EXPECT_EQ(slots[2]->scaleX(), -1);
}

TEST_F(CharacterTest, ALoopIsNotRestartedAndEndsTheWaitOnlyOnceStopped) {
    run(R"(["loopAnimation", 1, "hop"])");
    frames(2);
    run(R"(["loopAnimation", 1, "hop"], ["waitAnimation"])");
    // hop starts at frame 2 and two frames have passed; a restart would show 2 again.
    EXPECT_EQ(slots[1]->currentFrame(), 4);
    frames(20);
    EXPECT_FALSE(window.visible());
    charas->thinkingCharaYoyu();
    // hop runs from 2 to 7, so six frames are enough for the pass in progress to end.
    frames(6);
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(picture(1).currentFrame(), 27);
}

TEST_F(CharacterTest, SwimmingGoesOnWhereItStopped) {
    run(R"(["swimon"])");
    frames(30);
    run(R"(["swimoff"])");
    frames(5);
    EXPECT_EQ(slots[3]->y(), 4.5);
    run(R"(["swimon"])");
    frames(2);
    // Swimming goes on from the held 4.5; a fresh start would begin at 0 again.
    EXPECT_EQ(slots[3]->y(), 4);
}

TEST_F(CharacterTest, SpecialPicturesCarryOverAndGiveWay) {
    run(R"(["SPForegroundChara", 2, 1, 3])");
    frames(5);
    run(R"(["SPForegroundChara", 2, 1, 5])");
    // The special picture is not built again: it has moved on by 5 frames from 1, and the new
    // number goes to its inner chara2.
    EXPECT_EQ(picture(1).currentFrame(), 6);
    EXPECT_EQ(picture(1).clip("chara2").currentFrame(), 5);

    const int inherited = picture(1).clip("inherit").currentFrame();
    run(R"(["SPChara", 1, 2, 10])");
    EXPECT_EQ(picture(1).currentFrame(), 10);
    EXPECT_EQ(picture(1).clip("inherit").currentFrame(), inherited + 1);
    // The second restore finds nothing kept and changes nothing.
    run(R"(["restore", 1], ["restore", 1])");
    EXPECT_EQ(picture(1).className(), "SPChara1");
    // Put back, the picture no longer counts as the one in front, so the same row builds it afresh.
    run(R"(["SPForegroundChara", 2, 1, 4])");
    EXPECT_EQ(picture(1).currentFrame(), 1);
    EXPECT_EQ(picture(1).clip("chara2").currentFrame(), 4);

    // A second special picture stands in for the first, which is what comes back.
    run(R"(["SPChara", 2, 1], ["SPChara", 2, 2], ["restore", 2])");
    EXPECT_EQ(picture(2).className(), "SPChara1");
}

TEST_F(CharacterTest, ARollbackRestoresTheSpecialRecordsAndStopsAMove) {
    run(R"(["changeChara", 2, 7], ["SPChara", 2, 1], ["reverse", 2], ["visibleChara", 2])");
    // The log is taken while slot 2 shows a special picture, so it has to hold the hidden Chara2_1
    // with its frame 7 as well.
    const CharaEffectLog log = charas->getEffectLogArray();
    run(R"(["restore", 2], ["SPChara", 1, 2], ["front", 2], ["reverse", 2, 1], ["moveTo", 2, 50, 500])");
    EXPECT_GT(scene->childIndex(*slots[2]), scene->childIndex(*slots[1]));

    charas->setEffectLog(log);
    // Thirty frames would let a move that was still running carry slot 2 away from 0.
    frames(30);
    EXPECT_EQ(picture(2).className(), "SPChara1");
    EXPECT_EQ(slots[2]->x(), 0);
    EXPECT_EQ(slots[2]->scaleX(), -1);
    EXPECT_FALSE(slots[2]->visible());
    EXPECT_GT(scene->childIndex(*slots[1]), scene->childIndex(*slots[2]));

    // Slot 1 had no special picture when the log was taken. A record left over from the later
    // SPChara row would make restore 1 replace the picture that now stands at 9.
    run(R"(["changeChara", 1, 9], ["restore", 1], ["restore", 2])");
    EXPECT_EQ(picture(1).currentFrame(), 9);
    EXPECT_EQ(picture(2).className(), "Chara2_1");
    EXPECT_EQ(picture(2).currentFrame(), 7);
}

TEST_F(CharacterTest, ASkipUndoesThePrologue) {
    run(R"(["SPChara", 1, 1], ["loopAnimation", 2, "nod"], ["swimon"], ["effect", 0, 3], ["moveTo", 3, 9, 90])");
    frames(3);
    charas->reset();
    // Ten more frames would show a move, loop or swim that was still running.
    frames(10);
    EXPECT_EQ(picture(1).className(), "Chara1");
    EXPECT_EQ(slots[2]->currentFrame(), 1);
    EXPECT_EQ(slots[3]->x() + slots[3]->y(), 0);
    EXPECT_EQ(charas->effectMC->currentFrame(), 1);
}

} // namespace
