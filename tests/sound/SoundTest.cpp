/*
 * Plays music and effects on a platform that records them, and checks which sounds start, how loud
 * they are and when they end. SoundMaster takes the calls, the recording audio keeps the history,
 * and the tests move time on by frames or milliseconds. Many expected values follow from the
 * lengths set in the fixture: VSBGM has 10,030 ms and an offset of 30, so one pass lasts 10
 * seconds.
 */
#include "sound/RegularPlaySE.h"
#include "sound/SoundMaster.h"
#include "sound/SoundRegistry.h"
#include "support/StoreRig.h"

#include <gmock/gmock.h>

#include <span>

namespace sound {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

class Sound : public testing::Test, public support::StoreRig {
protected:
    Sound() {
        audio.setLength("VSBGM", 10'030);
        audio.setLength("LastBGM", 10'030);
        audio.setLength("FilmSound", 1000);
        audio.setLength("DecideSound", 500);
    }

    double volume(const std::string& soundClass = "VSBGM") { return audio.last(soundClass)->volume; }

    /// The different volumes that the music takes from now on.
    std::vector<double> volumesOver(int frames) {
        // Starts with the volume before the first frame and adds a value per change, so a held
        // volume is listed once.
        std::vector<double> volumes{volume()};
        for (int frame = 0; frame < frames; ++frame) {
            platform.runFrames();
            if (volume() != volumes.back())
                volumes.push_back(volume());
        }
        return volumes;
    }

    void suspend() {
        settings.chudanFlg = true;
        master.chudanBGM();
        master.chudanSEAll();
    }

    void resume() {
        settings.chudanFlg = false;
        master.rePlayBGM();
        master.rePlaySEAll();
    }

    platform::RecordingAudio& audio = platform.audio();
    SoundMaster master{platform, settings, *so};
};

auto near(std::vector<double> volumes) {
    return Pointwise(DoubleNear(1e-9), std::move(volumes));
}

TEST(SoundFiles, EveryRegisteredSoundHasAFileThatOutlastsItsOffset) {
    platform::HeadlessPlatform device;
    platform::RecordingAudio& audio = device.audio();
    using Table = std::pair<std::span<const SoundEntry>, platform::SoundKind>;
    // At an offset equal to the length nothing would be left to play, hence the strict comparison.
    for (const auto& [table, kind] :
         {Table{SOUND_EFFECTS, platform::SoundKind::Effect}, Table{MUSIC, platform::SoundKind::Music}})
        for (const SoundEntry& entry : table)
            EXPECT_GT(audio.load(std::string(entry.soundClass), kind)->length(), entry.startTime) << entry.name;
    EXPECT_THAT(audio.missing, IsEmpty());
}

TEST_F(Sound, OnePieceOfMusicIsCurrentAndLoopsFromItsOffset) {
    master.playBGM("last");
    master.playBGM("vs");
    master.playBGM("vs");
    master.playBGM("main1");
    master.playSE("secret");
    // The second vs does not restart the piece, while main1 and secret start nothing and leave vs
    // playing.
    EXPECT_THAT(audio.played(), ElementsAre("LastBGM", "VSBGM"));

    platform.runMillis(25'000);
    // The two starts so far, plus new passes at 10 and 20 seconds.
    EXPECT_EQ(audio.played().size(), 4u);
    EXPECT_THAT(audio.playing(), ElementsAre("VSBGM"));
    EXPECT_EQ(audio.last("VSBGM")->offset, 30);
}

TEST_F(Sound, AnEffectHasOneVoiceApartFromTheMusicOfTheSameName) {
    master.playBGM("film");
    master.playSE("film");
    master.playSE("film");
    EXPECT_EQ(audio.playing().size(), 2u);
    master.stopSE("film");
    EXPECT_EQ(audio.playing().size(), 1u);
    EXPECT_EQ(audio.history().front().state, platform::Playback::State::Playing);
}

TEST_F(Sound, FadesTakeOneStepForEachTenthOfASecond) {
    // 500 ms make five steps up to 0.6, so 0.12 each.
    master.playFadeBGM("vs", 500);
    EXPECT_THAT(volumesOver(24), near({0, 0.12, 0.24, 0.36, 0.48, 0.6}));

    master.stopFadeBGM(400);
    // Asking for the piece that is fading out does not rescue it. Four steps of 0.15 end in a
    // stop, so no 0 is listed.
    master.playBGM("vs");
    EXPECT_THAT(volumesOver(24), near({0.6, 0.45, 0.3, 0.15}));
    EXPECT_THAT(audio.playing(), IsEmpty());
    EXPECT_EQ(master.sm.nowBGM(), "");
}

TEST_F(Sound, AFadeOfNoStepsEndsAtTheFirstSlot) {
    // 50 ms hold no full tenth of a second, so the fade has no steps, yet it must still reach 0.6
    // after the pause.
    master.playFadeBGM("vs", 50);
    suspend();
    resume();
    EXPECT_THAT(volumesOver(4), near({0, 0.6}));
    for (const int msec : {99, 0, -500}) {
        master.playBGM("vs");
        master.stopFadeBGM(msec);
        platform.runFrames(4);
        EXPECT_THAT(audio.playing(), IsEmpty()) << msec;
    }
}

TEST_F(Sound, MutingHoldsAFadeWhichThenGoesOnFromItsCount) {
    master.playBGM("vs");
    master.stopFadeBGM(400);
    platform.runFrames();
    master.volOffBGM();
    EXPECT_THAT(volumesOver(48), near({0}));
    master.volOnBGM();
    // The step to 0.45 was counted before the mute. Unmuting gives the full 0.6 until the next
    // slot, and the fade goes on with its second step, 0.3.
    EXPECT_THAT(volumesOver(24), near({0.6, 0.3, 0.15}));
    EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(Sound, SuspensionKeepsThePositionAndTheFadeOfWhatWasPlaying) {
    // This effect ends after 500 ms, before the pause, so resume must not bring it back.
    master.playSE("decide");
    platform.runMillis(600);
    master.playFadeBGM("vs");
    master.playSE("film");
    platform.runMillis(400);
    const double reached = volume();

    suspend();
    // Calls made during the pause must not change what comes back, and the second suspend must not
    // lose the positions kept by the first.
    master.playSE("decide");
    master.stopBGM();
    master.volOffBGM();
    platform.runMillis(5000);
    suspend();
    EXPECT_THAT(audio.playing(), IsEmpty());

    resume();
    EXPECT_THAT(audio.playing(), ElementsAre("VSBGM", "FilmSound"));
    EXPECT_NEAR(audio.last("VSBGM")->offset, 430, 1);
    EXPECT_NEAR(audio.last("FilmSound")->offset, 400, 1);
    EXPECT_EQ(volume(), reached);
    platform.runMillis(1000);
    EXPECT_EQ(volume(), 0.6);
    EXPECT_THAT(audio.playing(), ElementsAre("VSBGM"));
}

TEST_F(Sound, AChangeOfSceneFreesOnlyWhatIsSilent) {
    const auto playBoth = [&] {
        master.playSE("decide");
        master.playSE("film");
        platform.runMillis(600);
    };
    // The second round has to restart film after 600 ms; otherwise its 1000 ms would be over at
    // 1200 and it would be silent and freed too.
    playBoth();
    playBoth();
    master.sm.no_play_del_all();
    EXPECT_THAT(audio.playing(), ElementsAre("FilmSound"));
    playBoth();
    EXPECT_THAT(audio.loaded, ElementsAre("DecideSound", "FilmSound", "DecideSound"));
}

TEST_F(Sound, RegistrationKeepsTheFirstNameAndBoundsItsNumbers) {
    master.sm.addSE("loud", "DecideSound", 0, 0, 3.0);
    master.sm.addSE("loud", "FilmSound", 0, 5, 1.0);
    master.sm.addSE("", "FilmSound", 0, 1, 1.0);
    master.playSE("loud");
    master.playSE("");
    platform.runMillis(2000);
    EXPECT_THAT(audio.played(), ElementsAre("DecideSound"));
    // The volume of 3.0 is limited to 2.5.
    EXPECT_EQ(volume("DecideSound"), 2.5);
}

TEST_F(Sound, AnEnvelopeShapesEveryPassUntilItIsReset) {
    master.sm.setLoopFedeBGM("vs", 300);
    master.playBGM("vs");
    master.stopBGM();
    master.playBGM("vs");
    // 264 frames reach beyond the pass of 10 seconds, so the next rise shows as well. 300 ms make
    // three steps of 0.2, up at the start of a pass and down at its end.
    EXPECT_THAT(volumesOver(24 * 11), near({0, 0.2, 0.4, 0.6, 0.4, 0.2, 0, 0.2, 0.4, 0.6}));

    master.resetBGM("vs");
    master.playBGM("vs");
    EXPECT_THAT(audio.playing(), ElementsAre("VSBGM"));
    EXPECT_THAT(volumesOver(24), near({0.6}));
}

TEST_F(Sound, TheSavedSwitchSilencesEverythingFromTheStart) {
    so->data["soundNg"] = "1";
    master.muteSet();
    master.playFadeBGM("vs");
    master.playSE("film");
    EXPECT_EQ(volume() + volume("FilmSound"), 0);

    master.changeSoundOnOff();
    EXPECT_TRUE(master.checkSoundOnOff());
    EXPECT_EQ(volume("FilmSound"), 1);
    // The tap reaches the effect at once; the music stays at 0 until muteSet.
    EXPECT_EQ(volume(), 0);
    master.muteSet();
    EXPECT_EQ(volume(), 0.6);

    // A damaged switch reads as on, so the first tap turns it off.
    so->data["soundNg"] = "2";
    master.changeSoundOnOff();
    EXPECT_FALSE(master.checkSoundOnOff());
}

TEST_F(Sound, ARepeaterSoundsAtOnceAndThenAfterEachInterval) {
    RegularPlaySE bell(master, "interphone", 120);
    bell.startLoopSE();
    std::vector<int> calls;
    // play_loop runs after the body, so call 0 sees the sound made by startLoopSE. An interval of
    // 120 puts sounds 121 calls apart, and the stop at 300 prevents the one at 363.
    for (int call = 0; call < 400; bell.play_loop(), ++call) {
        if (!audio.played().empty())
            calls.push_back(call);
        audio.forget();
        if (call == 300)
            bell.stopLoopSE();
    }
    EXPECT_THAT(calls, ElementsAre(0, 121, 242));
}

} // namespace
} // namespace sound
