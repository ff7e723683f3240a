/*
 * Hands out sounds that are silent but last for their length in virtual time, and keeps a record
 * of each pass. `load` makes a sound; its `play` puts a shared `Playback` into `passes_` and gives
 * the same object to the channel, which goes on to update its volume and state. The queries read
 * those records, so a pass can still be looked up after its channel is gone.
 */
#include "platform/headless/RecordingAudio.h"

#include "platform/SilentChannel.h"
#include "platform/desktop/VorbisStream.h"

namespace platform {

namespace {

class RecordedChannel final : public SilentChannel {
public:
    RecordedChannel(Loop& loop, const Clock& clock, double length, const std::shared_ptr<Playback>& record,
                    Callback complete)
        : SilentChannel(loop, clock, length, record->offset, record->volume,
                        [record, complete = std::move(complete)] {
                            // The state is set before the caller's callback runs, so the callback
                            // finds the pass completed, and a channel destroyed from then on
                            // leaves it so.
                            record->state = Playback::State::Completed;
                            callCopy(complete);
                        }),
          record_(record) {}

    ~RecordedChannel() override {
        // Only a pass cut short becomes `Stopped`; a completed one keeps its state.
        if (record_->state == Playback::State::Playing)
            record_->state = Playback::State::Stopped;
    }

    void setVolume(double volume) override {
        SilentChannel::setVolume(volume);
        // Read back from the base class, so that the record agrees with the channel and not with
        // the argument.
        record_->volume = this->volume();
    }

private:
    std::shared_ptr<Playback> record_;
};

} // namespace

class RecordingAudio::RecordedSound final : public Sound {
public:
    // The length is fixed here, so a later `setLength` affects only sounds loaded after it.
    RecordedSound(RecordingAudio& audio, std::string soundClass, SoundKind kind)
        : audio_(audio), soundClass_(std::move(soundClass)), kind_(kind), length_(audio.lengthOf(soundClass_)) {
    }

    double length() const override { return length_; }

    std::unique_ptr<SoundChannel> play(double offset, double volume, Callback complete) override {
        const auto record =
            std::make_shared<Playback>(Playback{soundClass_, kind_, offset, clampVolume(volume)});
        audio_.passes_.push_back(record);
        return std::make_unique<RecordedChannel>(audio_.loop_, audio_.clock_, length_, record,
                                                 std::move(complete));
    }

private:
    RecordingAudio& audio_;
    std::string soundClass_;
    SoundKind kind_;
    double length_;
};

std::shared_ptr<Sound> RecordingAudio::load(const std::string& soundClass, SoundKind kind) {
    loaded.push_back(soundClass);
    return std::make_shared<RecordedSound>(*this, soundClass, kind);
}

double RecordingAudio::lengthOf(const std::string& soundClass) {
    // An entry from `setLength` or an earlier load is left alone, so a file is read at most once
    // for each sound class and `missing` names it at most once.
    const auto [entry, isNew] = lengths_.try_emplace(soundClass, SilentChannel::UNKNOWN_LENGTH);
    if (isNew) {
        if (const auto stream = VorbisStream::open(readSound(files_, soundClass)))
            entry->second = stream->millis();
        else
            missing.push_back(soundClass);
    }
    return entry->second;
}

std::vector<Playback> RecordingAudio::history() const {
    std::vector<Playback> passes;
    // `forget` only moves this starting point. The records stay, and `playing` and `last` still
    // search them all.
    for (std::size_t i = forgotten_; i < passes_.size(); ++i)
        passes.push_back(*passes_[i]);
    return passes;
}

std::vector<std::string> RecordingAudio::played() const {
    std::vector<std::string> classes;
    for (const Playback& pass : history())
        classes.push_back(pass.soundClass);
    return classes;
}

std::vector<std::string> RecordingAudio::playing() const {
    std::vector<std::string> classes;
    for (const auto& pass : passes_)
        if (pass->state == Playback::State::Playing)
            classes.push_back(pass->soundClass);
    return classes;
}

std::optional<Playback> RecordingAudio::last(const std::string& soundClass) const {
    for (auto pass = passes_.rbegin(); pass != passes_.rend(); ++pass)
        if ((*pass)->soundClass == soundClass)
            return **pass;
    return std::nullopt;
}

} // namespace platform
