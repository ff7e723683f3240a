#pragma once

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Loop.h"

#include <map>
#include <vector>

namespace platform {

/// The record of one pass through a sound. It is kept up to date for as long as the pass lasts.
struct Playback {
    enum class State { Playing, Completed, Stopped };

    std::string soundClass;
    SoundKind kind = SoundKind::Effect;
    double offset = 0;
    double volume = 0; ///< The latest.
    State state = State::Playing;
};

/// Makes no sound, and notes what was played. A sound lasts as long as its file says, on virtual time.
class RecordingAudio final : public Audio {
public:
    RecordingAudio(Loop& loop, const Clock& clock, const Files& files)
        : loop_(loop), clock_(clock), files_(files) {}

    std::shared_ptr<Sound> load(const std::string& soundClass, SoundKind kind) override;
    void setAmbient() override { ++ambientRequests; }

    /// Gives a sound a length in milliseconds, whatever its file says.
    void setLength(const std::string& soundClass, double millis) { lengths_[soundClass] = millis; }

    /// Every pass since the last `forget`, oldest first.
    std::vector<Playback> history() const;
    /// The sound classes of those passes.
    std::vector<std::string> played() const;
    /// The sound classes of the passes that last now.
    std::vector<std::string> playing() const;
    /// The newest pass of a sound; nothing if it never played.
    std::optional<Playback> last(const std::string& soundClass) const;
    /// Empties `history` and `played`.
    void forget() { forgotten_ = passes_.size(); }

    std::vector<std::string> loaded;  ///< Every sound class asked for, as often as it was.
    std::vector<std::string> missing; ///< The sound classes whose length neither a file nor `setLength` gave.
    int ambientRequests = 0;

private:
    class RecordedSound;

    double lengthOf(const std::string& soundClass);

    Loop& loop_;
    const Clock& clock_;
    const Files& files_;
    std::map<std::string, double> lengths_;
    std::vector<std::shared_ptr<Playback>> passes_;
    std::size_t forgotten_ = 0;
};

} // namespace platform
