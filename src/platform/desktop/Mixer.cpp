/*
 * Turns decoded streams into one run of stereo samples, placing each sound on a running count of
 * the samples mixed so far. The game's thread adds voices through `play`; the audio thread sums
 * them in `mix`, moves the count on and queues the voices that near their end. `reportCompletions`
 * then makes their callbacks on the game's thread. One mutex guards the count, both lists and the
 * voices' states, and it is released around each callback.
 */
#include "platform/desktop/Mixer.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

/// The most by which a gain changes from one sample to the next. A sudden change would click.
constexpr float GAIN_STEP = 1.0F / 256;
/// Sums beyond this level are bent towards full scale instead of being cut off at it.
constexpr float KNEE = 0.9F;

float limit(float level) {
    // Full scale shows the bend: 1.0 exceeds the knee by 0.1 and becomes 0.9 + 0.1 * tanh(1),
    // about 0.976.
    const float excess = std::abs(level) - KNEE;
    return excess <= 0 ? level : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), level);
}

/// Hands out a stream's samples at the mixer's rate, and silence after its end.
class Resampler {
public:
    explicit Resampler(std::unique_ptr<VorbisStream> stream)
        : stream_(std::move(stream)), step_(static_cast<double>(stream_->rate()) / Mixer::RATE) {}

    Sample next() {
        // At a step of 0.5, for a 22050 Hz stream, the phase runs 0, 0.5, 1, and reaching 1
        // fetches the next sample.
        for (; phase_ >= 1; --phase_)
            before_ = std::exchange(after_, pull());
        const auto share = static_cast<float>(std::exchange(phase_, phase_ + step_));
        return {before_.left + (after_.left - before_.left) * share,
                before_.right + (after_.right - before_.right) * share};
    }

private:
    Sample pull() {
        if (used_ == filled_) {
            filled_ = stream_->read(block_);
            used_ = 0;
        }
        return used_ < filled_ ? block_[used_++] : Sample{};
    }

    std::unique_ptr<VorbisStream> stream_;
    double step_;
    double phase_ = 2; ///< From `before_` to `after_`; the first call has both to fetch.
    Sample before_;
    Sample after_;
    std::array<Sample, 512> block_;
    std::size_t used_ = 0;
    std::size_t filled_ = 0;
};

} // namespace

struct Mixer::Voice {
    // `mix` turns Playing into Completing, and `reportCompletions` turns that into Reported just
    // before the callback. Destroying the channel earlier than that leads to Stopping, which
    // cancels the report.
    enum class State { Playing, Completing, Reported, Stopping };

    void addTo(std::span<Sample> out, std::int64_t now) {
        const float target = state == State::Stopping ? 0 : static_cast<float>(volume);
        // A voice that has not begun takes its volume at once, so its attack is not faded. Later
        // changes slide, at most 256 samples from silence to full volume.
        if (now <= start)
            gain = target;
        const std::int64_t last = std::min<std::int64_t>(end - now, std::ssize(out));
        for (std::int64_t i = std::max<std::int64_t>(start - now, 0); i < last; ++i) {
            gain = std::clamp(target, gain - GAIN_STEP, gain + GAIN_STEP);
            const Sample sample = source.next();
            out[i].left += sample.left * gain;
            out[i].right += sample.right * gain;
        }
    }

    // A stopped voice stays in the mix until its gain has slid down to 0.
    bool isOver(std::int64_t now) const { return now >= end || (state == State::Stopping && gain == 0); }

    Resampler source;
    double offset; ///< In milliseconds.
    double volume;
    std::int64_t start = 0; ///< On the mixer's count of samples, as is `end`.
    std::int64_t end = 0;
    float gain = 0;
    State state = State::Playing;
    Once<> complete; ///< Touched by the game's thread alone.
};

class Mixer::Channel final : public SoundChannel {
public:
    Channel(Mixer& mixer, std::shared_ptr<Voice> voice) : mixer_(mixer), voice_(std::move(voice)) {}

    ~Channel() override {
        // No lock is needed here, as the audio thread does not touch the callback. A voice already
        // reported is left alone below, so its tail still plays out.
        voice_->complete.reset();
        const std::scoped_lock lock(mixer_.mutex_);
        if (voice_->state != Voice::State::Reported)
            voice_->state = Voice::State::Stopping;
    }

    double position() const override {
        const std::scoped_lock lock(mixer_.mutex_);
        return voice_->offset +
               1000.0 * (std::clamp(mixer_.now_, voice_->start, voice_->end) - voice_->start) / RATE;
    }

    double volume() const override { return voice_->volume; }

    void setVolume(double volume) override {
        const std::scoped_lock lock(mixer_.mutex_);
        voice_->volume = clampVolume(volume);
    }

private:
    Mixer& mixer_;
    std::shared_ptr<Voice> voice_;
};

std::unique_ptr<SoundChannel> Mixer::play(std::unique_ptr<VorbisStream> stream, double offset, double volume,
                                          Callback complete) {
    offset = std::clamp(offset, 0.0, stream->millis());
    // Counted at the stream's own rate, while `length` is at the mixer's: 500 ms into a 22050 Hz
    // stream is sample 11025, and 22050 samples left there make 44100 here. After a failed seek
    // the length is 0, so the next `mix` completes the voice.
    const std::int64_t first = std::llround(offset * stream->rate() / 1000);
    const bool found = first == 0 || stream->seek(first);
    const std::int64_t length = found ? (stream->sampleCount() - first) * RATE / stream->rate() : 0;

    const auto voice =
        std::make_shared<Voice>(Voice{Resampler(std::move(stream)), offset, clampVolume(volume)});
    voice->complete = std::move(complete);

    const std::scoped_lock lock(mutex_);
    // Outside a report `handover_` is 0 and the sound starts now. If a report comes later than the
    // old pass's end, `now_` wins too.
    voice->start = std::max(now_, handover_);
    voice->end = voice->start + length;
    voices_.push_back(voice);
    return std::make_unique<Channel>(*this, voice);
}

void Mixer::reportCompletions() {
    std::unique_lock lock(mutex_);
    // The list is taken out whole because `mix` may add to `completed_` while the lock is released
    // below.
    for (const auto& voice : std::exchange(completed_, {})) {
        if (voice->state != Voice::State::Completing)
            continue;
        voice->state = Voice::State::Reported;
        handover_ = voice->end;
        // The callback may call `play` or destroy a channel. Both lock this mutex, which would
        // deadlock if it were still held.
        lock.unlock();
        voice->complete();
        lock.lock();
    }
    handover_ = 0;
}

bool Mixer::idle() const {
    const std::scoped_lock lock(mutex_);
    return voices_.empty();
}

bool Mixer::mix(std::span<Sample> out) {
    std::ranges::fill(out, Sample{});
    const std::scoped_lock lock(mutex_);
    for (const auto& voice : voices_)
        voice->addTo(out, now_);
    now_ += std::ssize(out);
    for (Sample& sample : out)
        sample = {limit(sample.left), limit(sample.right)};

    const std::size_t completedBefore = completed_.size();
    for (const auto& voice : voices_) {
        // Measured after `now_` has moved past this block. The queue shares ownership, so a short
        // voice can be erased below and still be reported.
        if (voice->state == Voice::State::Playing && voice->end - now_ <= LOOKAHEAD) {
            voice->state = Voice::State::Completing;
            completed_.push_back(voice);
        }
    }
    const bool someEnded = std::erase_if(voices_, [&](const auto& voice) { return voice->isOver(now_); }) > 0;
    return completed_.size() > completedBefore || (someEnded && voices_.empty());
}

} // namespace platform
