#pragma once

#include "platform/Audio.h"
#include "platform/desktop/VorbisStream.h"

#include <mutex>
#include <vector>

namespace platform {

/// Adds up any number of sounds, decoding each as it goes. `mix` belongs to the audio thread and all else to
/// the game's.
///
/// A pass is reported complete a little before its last sample, and its tail plays on. A sound started by that
/// report begins exactly where the tail ends, so music that the game restarts loops without a gap.
class Mixer {
public:
    static constexpr int RATE = 44100;
    /// How many samples before its end a pass is reported: the time that the game has to answer.
    static constexpr int LOOKAHEAD = RATE / 16;

    /// The channel must not outlive the mixer.
    std::unique_ptr<SoundChannel> play(std::unique_ptr<VorbisStream> stream, double offset, double volume,
                                       Callback complete);
    /// Calls back for the passes that `mix` found complete.
    void reportCompletions();
    /// True if there is nothing to hear.
    bool idle() const;

    /// Writes the next samples. True if a pass has just completed or the mixer has just fallen idle.
    bool mix(std::span<Sample> out);

private:
    struct Voice;
    class Channel;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<std::shared_ptr<Voice>> completed_;
    std::int64_t now_ = 0;      ///< Samples mixed so far.
    std::int64_t handover_ = 0; ///< During a report, the sample at which the completed pass ends.
};

} // namespace platform
