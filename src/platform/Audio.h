#pragma once

#include "platform/Callback.h"

#include <algorithm>
#include <memory>
#include <string>

namespace platform {

/// The nearest volume that a channel can have.
constexpr double clampVolume(double volume) {
    return std::clamp(volume, 0.0, 2.5);
}

/// One pass through a sound. Destroying it stops the sound, and its completion is then never reported.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Milliseconds from the beginning of the sound.
    virtual double position() const = 0;
    virtual double volume() const = 0;
    /// A factor from 0 to 2.5.
    virtual void setVolume(double volume) = 0;
};

/// A packaged sound, ready to play. Its channels may outlive it.
class Sound {
public:
    virtual ~Sound() = default;

    /// In milliseconds.
    virtual double length() const = 0;
    /// Plays from `offset` milliseconds to the end, then calls `complete` between frames. The callback may
    /// destroy the channel.
    virtual std::unique_ptr<SoundChannel> play(double offset, double volume, Callback complete) = 0;
};

/// What a sound is for, in case a device treats the two apart. Sounds of both kinds overlap freely.
enum class SoundKind { Effect, Music };

/// The device's sound output. Without a device, or without the file, a sound is silent but still takes time.
class Audio {
public:
    virtual ~Audio() = default;

    /// The sound "sounds/<soundClass>.ogg" of the install folder. Never null.
    virtual std::shared_ptr<Sound> load(const std::string& soundClass, SoundKind kind) = 0;
    /// Asks that the game mix with other apps' sound and obey the silent switch, on devices that have one.
    virtual void setAmbient() = 0;
};

} // namespace platform
