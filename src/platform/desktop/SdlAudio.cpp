/*
 * Connects the mixer to an SDL device and loads the sounds that play through it. SDL's thread
 * pulls blocks from the mixer and calls `wake_` when the game's thread should run `update`, which
 * reports completions and may give up the device. Without a device or a readable stream, a sound
 * plays on a silent channel instead.
 */
#include "platform/desktop/SdlAudio.h"

#include "platform/SilentChannel.h"
#include "platform/desktop/Descriptor.h"

#include <SDL.h>
#include <fcntl.h>

namespace platform {

namespace {

// About 23 ms at the mixer's rate. This must stay well below `Mixer::LOOKAHEAD`, 2756 samples,
// since `mix` looks for passes near their end once per block.
constexpr int BUFFER_SAMPLES = 1024;

/// Shuts standard error for a moment. The system's sound libraries fill it with their search for a device.
class Hush {
public:
    Hush() {
        // Nothing is redirected unless a copy of standard error was saved, as it could not be
        // restored afterwards.
        if (const Descriptor nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
            nowhere.valid() && saved_.valid())
            ::dup2(nowhere.get(), STDERR_FILENO);
    }
    ~Hush() {
        if (saved_.valid())
            ::dup2(saved_.get(), STDERR_FILENO);
    }

private:
    Descriptor saved_{::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

} // namespace

class SdlAudio::PackagedSound final : public Sound {
public:
    PackagedSound(SdlAudio& audio, SoundBytes bytes, double length)
        : audio_(audio), bytes_(std::move(bytes)), length_(length) {}

    double length() const override { return length_; }

    std::unique_ptr<SoundChannel> play(double offset, double volume, Callback complete) override {
        // Set when `update` let the device go. A device that failed to open is not tried again for
        // each sound.
        if (audio_.resting_)
            audio_.openDevice();
        if (auto stream = audio_.hasDevice() ? VorbisStream::open(bytes_) : nullptr)
            return audio_.mixer_.play(std::move(stream), offset, volume, std::move(complete));
        return std::make_unique<SilentChannel>(audio_.loop_, audio_.clock_, length_, offset, volume,
                                               std::move(complete));
    }

private:
    SdlAudio& audio_;
    SoundBytes bytes_;
    double length_;
};

SdlAudio::SdlAudio(Loop& loop, const Clock& clock, const Files& files, System& system, Callback wake)
    : loop_(loop), clock_(clock), files_(files), system_(system), wake_(std::move(wake)) {
    openDevice();
}

SdlAudio::~SdlAudio() {
    closeDevice();
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Sound> SdlAudio::load(const std::string& soundClass, SoundKind) {
    const SoundBytes bytes = readSound(files_, soundClass);
    if (const auto stream = VorbisStream::open(bytes))
        return std::make_shared<PackagedSound>(*this, bytes, stream->millis());
    // `insert` succeeds once per name, so repeated loads do not repeat the warning.
    if (reportedUnreadable_.insert(soundClass).second)
        system_.warn("the sound " + soundClass + " is missing or unreadable and stays silent");
    return std::make_shared<PackagedSound>(*this, nullptr, SilentChannel::UNKNOWN_LENGTH);
}

void SdlAudio::update() {
    // This comes first, as a callback may start another sound and keep the mixer busy.
    mixer_.reportCompletions();
    if (hasDevice() && loop_.frameRate() == 0 && mixer_.idle()) {
        closeDevice();
        resting_ = true;
    }
}

void SdlAudio::openDevice() {
    const Hush hush;
    resting_ = false;
    started_ = started_ || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started_)
        return;

    const SDL_AudioSpec format{
        .freq = Mixer::RATE,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = BUFFER_SAMPLES,
        .callback =
            [](void* self, Uint8* buffer, int bytes) {
                auto& audio = *static_cast<SdlAudio*>(self);
                // The buffer holds interleaved pairs of floats, which match `Sample`. `mix` has
                // released its lock by the time `wake_` runs.
                if (audio.mixer_.mix({reinterpret_cast<Sample*>(buffer), bytes / sizeof(Sample)}))
                    audio.wake_();
            },
        .userdata = this,
    };
    // No changes of format are allowed, so SDL converts for the hardware itself. The device opens
    // paused, and 0 means failure.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (hasDevice())
        SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::closeDevice() {
    // Closing ends the callbacks, so the destructor does it before the mixer and `wake_` go.
    if (hasDevice())
        SDL_CloseAudioDevice(std::exchange(device_, 0));
}

} // namespace platform
