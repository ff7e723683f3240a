/*
 * Tests sound playback at three levels. The mixer is pulled by hand and its samples are compared
 * with a computed cosine; SdlAudio runs with its real device thread or with no device at all; and
 * the headless recorder runs on virtual time. In all of them the SoundChannel is the owner's
 * handle: releasing it stops the sound, often from within the sound's own completion.
 */
#include "platform/desktop/SdlAudio.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cmath>
#include <condition_variable>
#include <gmock/gmock.h>
#include <numbers>

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Both test tones are 110 whole waves of a cosine, so they loop without a seam.
constexpr double TONE_MILLIS = 250;
constexpr int TONE_SAMPLES = Mixer::RATE / 4;
// Low enough that one tone at the highest volume, 2.5, peaks at 0.75 and stays within range.
constexpr double TONE_LEVEL = 0.3;

// A cosine starts at its peak, so a gap, or a start at the wrong sample, shows up at once as a
// large difference.
double toneAt(int sample) {
    return TONE_LEVEL * std::cos(2 * std::numbers::pi * 440 * sample / Mixer::RATE);
}

struct AudioTest : testing::Test {
    HeadlessPlatform device{{.installDir = POMRINA_TEST_DATA}};
    std::unique_ptr<SoundChannel> channel;
};

struct MixerTest : AudioTest {
    // The channel belongs to the base class and would outlive the mixer, so it is released here,
    // while the mixer still exists.
    ~MixerTest() override { channel.reset(); }

    std::unique_ptr<SoundChannel> play(const std::string& name, double offset, double volume,
                                       Callback done = {}) {
        return mixer.play(VorbisStream::open(readSound(device.files(), name)), offset, volume, std::move(done));
    }

    /// The next samples, with completions reported between buffers as the game's loop does.
    std::vector<Sample> listen(int count) {
        std::vector<Sample> heard(count);
        // listen(2000) mixes 1024 samples and then 976, with a report after each.
        for (int done = 0; done < count; done += 1024) {
            mixer.mix(std::span(heard).subspan(done, std::min(1024, count - done)));
            mixer.reportCompletions();
        }
        return heard;
    }

    static float peak(std::span<const Sample> samples) {
        return std::abs(
            std::ranges::max(samples, {}, [](Sample sample) { return std::abs(sample.right); }).right);
    }

    Mixer mixer;
};

TEST_F(MixerTest, ASoundRestartedByItsCompletionLoopsWithoutAGap) {
    int passes = 0;
    Callback restart = [&] {
        ++passes;
        // Runs inside the completion of the channel it replaces. The new sound is started first,
        // and the assignment then lets go of the old one.
        channel = play("Tone", 0, 1, restart);
    };
    restart();
    const auto heard = listen(3 * TONE_SAMPLES + 500);
    // The opening call counts as the first pass, and three completions add three. The extra 500
    // samples belong to the fourth.
    EXPECT_EQ(passes, 4);
    for (int i = 0; i < std::ssize(heard); ++i)
        ASSERT_NEAR(heard[i].left, toneAt(i), 0.08) << "at sample " << i;
}

TEST_F(MixerTest, PlaysFromAnOffsetToTheEndAtAnySampleRate) {
    for (const char* name : {"Tone", "LowRateTone"}) {
        SCOPED_TRACE(name);
        int completions = 0;
        channel = play(name, 30, 1, [&] { ++completions; });
        const auto heard = listen(Mixer::RATE / 10);
        for (int i = 0; i < std::ssize(heard); ++i)
            ASSERT_NEAR(heard[i].right, toneAt(i + Mixer::RATE * 30 / 1000), 0.08) << "at sample " << i;
        // 30 ms of offset and 100 ms of listening. Position is measured in the sound's own time,
        // whatever its sample rate.
        EXPECT_DOUBLE_EQ(channel->position(), 130);
        EXPECT_EQ(completions, 0);

        // Asks for more than the 120 ms that are left, so the position has to stop at the tone's
        // length.
        listen(TONE_SAMPLES);
        EXPECT_NEAR(channel->position(), TONE_MILLIS, 0.1);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(mixer.idle());
    }
}

TEST_F(MixerTest, VolumesGoUpToTwoAndAHalfAndSumsStayInRange) {
    channel = play("Tone", 0, 9);
    EXPECT_NEAR(peak(listen(2000)), 2.5 * TONE_LEVEL, 0.05);
    channel->setVolume(0.5);
    // These samples are thrown away so that the change of volume is over before the peak is
    // measured.
    listen(1000);
    EXPECT_NEAR(peak(listen(2000)), 0.5 * TONE_LEVEL, 0.02);

    // Each of the two peaks at 0.75 and they start together, so a plain sum would reach 1.5. The
    // result must be loud but not exceed 1.
    const std::unique_ptr<SoundChannel> crowd[] = {play("Tone", 0, 2.5), play("Tone", 0, 2.5)};
    EXPECT_THAT(peak(listen(2000)), testing::AllOf(testing::Gt(0.95), testing::Le(1)));
}

TEST_F(MixerTest, AStoppedChannelFallsSilentAndNeverCompletes) {
    channel = play("Tone", 200, 1, [] { ADD_FAILURE() << "completed after it was stopped"; });
    std::vector<Sample> buffer(100);
    ASSERT_TRUE(mixer.mix(buffer)); // Found complete, but not yet reported.
    // Comes between the mixing that found the end and the report of it, so the pending callback
    // has to be dropped.
    channel.reset();
    // Gives the stopped sound time to die away; only the samples after these must be exactly 0.
    listen(500);
    EXPECT_EQ(peak(listen(500)), 0);
    EXPECT_TRUE(mixer.idle());
}

struct SdlAudioTest : AudioTest {
    ~SdlAudioTest() override { channel.reset(); }

    void open(const char* driver) {
        // SDL takes the driver's name from the environment, so it is set before the audio is
        // created.
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio.emplace(device.loop(), device.clock(), device.files(), device.system(), [this] {
            const std::scoped_lock lock(mutex);
            // The flag keeps a wake-up that arrives before the loop starts to wait; without it
            // that notification would be lost.
            woken = true;
            wakeUp.notify_one();
        });
    }

    /// Sleeps as the real loop does, so that it fails if the audio thread does not wake it.
    bool sleepUntil(const std::function<bool()>& done) {
        for (audio->update(); !done(); audio->update()) {
            std::unique_lock lock(mutex);
            // The exchange clears the flag as it reads it, so one wake-up ends one wait.
            if (!wakeUp.wait_for(lock, std::chrono::seconds(30), [&] { return std::exchange(woken, false); }))
                return false;
        }
        return true;
    }

    std::mutex mutex;
    std::condition_variable wakeUp;
    bool woken = false;
    // Declared after the mutex, the condition and the flag, so it is destroyed before them: its
    // wake-up callback uses all three.
    std::optional<SdlAudio> audio;
};

TEST_F(SdlAudioTest, CompletionWakesTheLoopAndASuspendedGameLetsGoOfTheDevice) {
    open("dummy");
    // The second round shows that the device can be opened again after it was let go.
    for (int round = 0; round < 2; ++round) {
        device.loop().setFrameRate(24);
        channel = audio->load("Tone", SoundKind::Music)->play(100, 1, [&] { channel.reset(); });
        ASSERT_TRUE(audio->hasDevice());
        EXPECT_TRUE(sleepUntil([&] { return !channel; }));
        device.loop().setFrameRate(0);
        EXPECT_TRUE(sleepUntil([&] { return !audio->hasDevice(); }));
    }
}

TEST_F(SdlAudioTest, WithoutADeviceASoundIsSilentButTakesItsTime) {
    open("no such driver");
    channel = audio->load("Tone", SoundKind::Effect)->play(50, 1, [&] { channel.reset(); });
    // From 50 ms, a tone of 250 ms has 200 left. After 199 it still stands at 249, and the last
    // millisecond completes it.
    device.runMillis(199);
    ASSERT_TRUE(channel);
    EXPECT_DOUBLE_EQ(channel->position(), 249);
    device.runMillis(1);
    EXPECT_FALSE(channel);
    EXPECT_THAT(device.system().warnings, testing::IsEmpty());
}

TEST_F(SdlAudioTest, AnUnreadableSoundCompletesAndIsReportedOnce) {
    open("dummy");
    // Each name comes twice, yet only its first failure may be reported. Every attempt must still
    // complete, or the game would wait for ever.
    for (const char* name : {"Missing", "Damaged", "Missing", "Damaged"}) {
        channel = audio->load(name, SoundKind::Effect)->play(0, 1, [&] { channel.reset(); });
        device.runMillis(2000);
        EXPECT_FALSE(channel);
    }
    EXPECT_THAT(device.system().warnings, ElementsAre(HasSubstr("Missing"), HasSubstr("Damaged")));
}

TEST_F(AudioTest, TheHeadlessRecordFollowsEachPassOnVirtualTime) {
    RecordingAudio& audio = device.audio();
    const auto tone = audio.load("Tone", SoundKind::Effect);
    channel = tone->play(0, 1, {});
    // Assigning the new channel releases the first one, so the first pass is recorded as stopped
    // and only the second runs to its end.
    channel = tone->play(0, 1, {});
    channel->setVolume(0.5);
    device.runMillis(TONE_MILLIS - 1);
    EXPECT_THAT(audio.playing(), ElementsAre("Tone"));
    device.runMillis(1);
    EXPECT_EQ(audio.history().front().state, Playback::State::Stopped);
    EXPECT_EQ(audio.last("Tone")->state, Playback::State::Completed);
    EXPECT_EQ(audio.last("Tone")->volume, 0.5);
}

} // namespace
