/*
 * Plays clips of the story's library frame by frame and checks where they sound, where they stop
 * and what they show. run() makes a clip, steps it for a long while and notes each sound cue with
 * the number of the frame it came on. The tests then compare these cues and the clip's resting
 * place with tables of expected frames, and some send the clip on to a later frame to see where it
 * stops next.
 */
#include "support/StageFixture.h"

#include <gmock/gmock.h>

namespace {

using display::ClipPtr;
using Cues = std::vector<std::pair<int, std::string>>;

/// The story's pictures whose frame scripts the screenplays rely on.
class StoryPictures : public support::StageFixture {
protected:
    StoryPictures() {
        // Notes the counter and not the clip's own frame, so the numbers keep rising when a clip
        // starts over.
        library.onSoundCue = [this](const std::string& name) { cues.emplace_back(frame, name); };
    }

    /// Makes the clip and lets it play for a long while.
    ClipPtr run(const std::string& name) {
        cues.clear();
        // The count starts at 1 before the clip is made, because a cue on the first frame sounds
        // during make(). The loop then advances 198 times, for frames 2 to 199.
        frame = 1;
        ClipPtr clip = library.make(name);
        while (++frame < 200)
            clip->advance();
        return clip;
    }

    int frame = 0;
    Cues cues;
};

TEST_F(StoryPictures, EachGagSoundsOnItsCueAndStopsOnItsFrame) {
    // Each row holds the picture's number, the frame of its sound and the frame it stops on:
    // SPChara2 sounds on frame 7 and rests on 40.
    constexpr int GAGS[][3] = {{2, 7, 40},   {3, 1, 40},   {5, 36, 41},  {8, 6, 29},   {12, 6, 36},
                               {13, 7, 37},  {14, 6, 36},  {15, 7, 37},  {16, 7, 37},  {18, 11, 64},
                               {19, 11, 64}, {21, 1, 40},  {27, 13, 17}, {38, 12, 24}, {39, 25, 78},
                               {40, 1, 31},  {41, 7, 43},  {44, 5, 44},  {46, 7, 37},  {60, 5, 44},
                               {63, 8, 51},  {64, 17, 34}, {65, 7, 37}};
    for (const auto& [number, cue, stop] : GAGS) {
        const ClipPtr gag = run("SPChara" + std::to_string(number));
        // Compares the whole list, so a second sound anywhere in the run fails as well.
        EXPECT_EQ(cues, (Cues{{cue, number == 8 ? "bashabasha" : "bashi"}})) << number;
        EXPECT_EQ(gag->currentFrame(), stop) << number;
        EXPECT_FALSE(gag->isPlaying()) << number;
    }
    EXPECT_TRUE(library.make("SPChara8")->findClip("inherit"));

    const int length = run("SPChara26")->totalFrames();
    // This gag loops: it sounds on frame 1 and again one full length later, when it is back at its
    // start. Other cues in between are allowed.
    EXPECT_THAT(cues, testing::IsSupersetOf(Cues{{1, "basha"}, {1 + length, "basha"}}));
    const ClipPtr roses = run("SPChara49");
    EXPECT_TRUE(roses->clip("bara1").isPlaying() && roses->clip("bara2").isPlaying());
}

TEST_F(StoryPictures, APrologueIntroducesItsOwnHeroine) {
    // Each row holds a stage and the prologue picture in which its heroine enters. The inner clip
    // has one frame per heroine, so in Prolog1_10 it must stand on frame 1.
    constexpr int ENTRANCES[][2] = {{1, 10}, {2, 5}, {3, 5}, {4, 7},  {5, 7},  {6, 5},
                                    {7, 4},  {8, 8}, {9, 2}, {10, 6}, {12, 4}, {13, 4}};
    for (const auto& [stageNo, picture] : ENTRANCES) {
        const ClipPtr clip = run("Prolog" + std::to_string(stageNo) + "_" + std::to_string(picture));
        EXPECT_EQ(clip->clip("_in.kanojo").currentFrame(), stageNo);
    }
}

TEST_F(StoryPictures, AnInnerLoopWaitsForTheScript) {
    // Frame numbers start at 1, so -1 and 0 are free for these two special cases.
    constexpr int LAST = -1;
    constexpr int ANY = 0;
    struct Case {
        const char* name;
        // Where the clip stands after the long run, followed by where it stops once it is sent on.
        int restsOn;
        int playsTo;
    };
    constexpr Case CASES[] = {{"Prolog1_1", ANY, ANY}, {"Prolog1_2", LAST, 26}, {"Prolog1_3", LAST, 15},
                              {"Prolog1_4", 11, 18},   {"Prolog1_13", 1, ANY},  {"Prolog1_14", 18, 18},
                              {"Prolog8_1", ANY, ANY}, {"Prolog8_2", ANY, ANY}, {"Prolog8_3", ANY, ANY},
                              {"Prolog8_4", ANY, ANY}, {"Prolog8_5", 12, 12}};
    for (const auto& [name, restsOn, playsTo] : CASES) {
        SCOPED_TRACE(name);
        const ClipPtr clip = run(name);
        EXPECT_FALSE(clip->clip("back").isPlaying());
        EXPECT_TRUE(restsOn == ANY ||
                    clip->currentFrame() == (restsOn == LAST ? clip->totalFrames() : restsOn));
        if (playsTo == ANY)
            continue;
        // Starts 3 frames early and gives up once the clip has passed the expected stop: for 26 it
        // starts at 23, and a clip that fails to stop ends on 27 and fails the check below.
        for (clip->gotoAndPlay(playsTo - 3); clip->isPlaying() && clip->currentFrame() <= playsTo;)
            clip->advance();
        EXPECT_EQ(clip->currentFrame(), playsTo);
    }
}

TEST_F(StoryPictures, TheDoorAndTheCurtainFollowTheirFrames) {
    const ClipPtr landing = run("Stage8Back");
    EXPECT_TRUE(landing->node("fore").visible());
    // No advance() follows, so the frame's script has to run within gotoAndPlay() itself.
    landing->gotoAndPlay(2);
    EXPECT_FALSE(landing->node("fore").visible() || landing->isPlaying());

    const ClipPtr fading = library.make("Stage8Back2");
    fading->gotoAndPlay(6);
    // Frame 6 is halfway between 1 and 11, the frame where the clip stops with this node hidden.
    EXPECT_DOUBLE_EQ(fading->node("fore").alpha(), 0.5);
    const ClipPtr faded = run("Stage8Back2");
    EXPECT_EQ(faded->currentFrame(), 11);
    EXPECT_FALSE(faded->node("fore").visible());

    const ClipPtr ward = run("Stage9Back");
    const display::Clip& curtain = ward->clip("curtain");
    // The outer clip's frames 5 and 6 move the curtain. Its labels are looked up, so the test does
    // not depend on their frame numbers.
    ward->gotoAndStop(5);
    EXPECT_EQ(curtain.currentFrame(), curtain.findLabel("open"));
    ward->gotoAndStop(6);
    EXPECT_EQ(curtain.currentFrame(), curtain.findLabel("close"));
}

} // namespace
