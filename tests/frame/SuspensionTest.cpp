/*
 * Checks what happens when the app goes to the background and returns, or a video covers it. The
 * tests deactivate the platform, let its clock run and activate it again, then compare the life
 * cycle notes, the music and the exit code. Most spans are chosen around 900 seconds, the limit
 * after which an absence has consequences.
 */
#include "FrameFixture.h"

#include "adverts/AdManager.h"
#include "sound/SoundMaster.h"

namespace frame {
namespace {

using platform::DeviceKind;
using testing::ElementsAre;
using testing::IsEmpty;

class Suspension : public FrameFixture {
protected:
    void leaveFor(int seconds) {
        platform().deactivate();
        driver().millis(1000.0 * seconds);
        platform().activate();
    }
};

TEST_F(Suspension, StopsFramesClipsAndMusicUntilTheResume) {
    begin();
    scenes().addScene(PLAY);
    waitForScene(PLAY);
    services().soundMaster.playBGM("bgm2");
    platform().activate();
    // Clears the notes of the activate above, which had no deactivate before it.
    calls();

    const int loops = current().loops;
    platform().deactivate();
    // A second deactivate in a row must not add another "_chudan".
    platform().deactivate();
    driver().millis(899'000);
    EXPECT_EQ(current().loops, loops);
    EXPECT_FALSE(current().view().clip("spinner").isPlaying());
    EXPECT_THAT(platform().audio().playing(), IsEmpty());

    platform().activate();
    driver().millis(1000);
    // "title" waits under "play" and must hear of neither the suspension nor the resume.
    EXPECT_THAT(calls(), ElementsAre("play _chudan", "play _active"));
    // One second makes 24 frames, with nothing caught up for the time away.
    EXPECT_EQ(current().loops, loops + 24);
    EXPECT_TRUE(current().view().clip("spinner").isPlaying());
    EXPECT_THAT(platform().audio().playing(), ElementsAre("BGM2"));
}

TEST_F(Suspension, DuringASwitchReachesNoSceneAndTheSwitchGoesOn) {
    begin();
    scenes().toScene(SELECT);
    // Three frames in, the old scene has been removed but the swap on frame 8 is still to come.
    driver().frames(3);
    leaveFor(10);
    waitForScene(SELECT);
    EXPECT_THAT(calls(), ElementsAre("title _remove", "title _delete", "select built", "select _start"));
}

TEST_F(Suspension, ALongAbsenceEndsOnANewSilentTitle) {
    begin(DeviceKind::IOS);
    goTo(PLAY);
    services().soundMaster.playBGM("bgm2");
    // Set so that its return to 0 can be seen.
    services().adManager.zengamenCnt = 1;
    calls();

    leaveFor(900);
    waitForScene(TITLE);
    // No "play _active" comes between: the scene is removed without having been resumed.
    EXPECT_THAT(calls(),
                ElementsAre("play _chudan", "play _remove", "play _delete", "title built", "title _start"));
    EXPECT_THAT(platform().audio().playing(), IsEmpty());
    EXPECT_EQ(services().adManager.zengamenCnt, 0);
    EXPECT_EQ(platform().audio().ambientRequests, 2);
}

TEST_F(Suspension, OnlyTheVideosEndResumesAndNeverOnTheTitle) {
    begin();
    goTo(PLAY);
    calls();
    services().adManager._videoStart();
    leaveFor(1000);
    // The absence falls within the video, so it neither suspends a second time nor resumes, and
    // even 1000 seconds lead to no new title.
    EXPECT_THAT(calls(), ElementsAre("play _chudan"));
    services().adManager._videoEnd();
    EXPECT_THAT(calls(), ElementsAre("play _active"));
}

TEST_F(Suspension, AndroidQuitsAfterAQuarterOfAnHourOrTwiceThatForAVideo) {
    for (const bool video : {false, true}) {
        begin(DeviceKind::Android);
        platform().native().callsFail = video; // Then the app's own check has to do without the exit job.
        leaveFor(899);                         // A resume in time calls the exit off.
        // Together with the 899 seconds before, this passes 900, so an exit that had not been
        // called off would show below.
        driver().millis(5000);

        video ? services().adManager._videoStart() : platform().deactivate();
        driver().millis(video ? 1'799'000 : 899'000);
        EXPECT_FALSE(platform().system().exitCode);
        driver().millis(1000);
        // Before the exit the code is empty, and an empty optional does not equal 0, so this also
        // proves that the app has quit.
        EXPECT_EQ(platform().system().exitCode, 0);
    }
}

TEST_F(Suspension, ThePushPromptComesOnceAnInstallAndNeverOnAndroid) {
    const std::pair<DeviceKind, int> launches[] = {
        {DeviceKind::Android, 0}, {DeviceKind::IOS, 1}, {DeviceKind::IOS, 0}};
    // The order matters: what is remembered of the prompt outlives a launch, so the second iOS
    // launch shows none, while the Android launch before must not have used it up.
    for (const auto& [device, prompts] : launches) {
        begin(device);
        scenes().push_display();
        scenes().push_display();
        EXPECT_EQ(scenes().pushCnt, prompts);
        EXPECT_EQ(services().adManager.zengamenCnt, prompts);
    }
}

} // namespace
} // namespace frame
