#pragma once

#include "platform/Audio.h"

#include <map>
#include <optional>

namespace sound {

/// One registered sound of the engine, with its one voice. Its data is loaded when it is first needed and
/// dropped at every stop. Fades and envelopes go by slots: steps of 100 ms of the play position.
class MySound {
public:
    static constexpr int SLOT_MILLIS = 100;

    MySound(platform::Audio& audio, platform::SoundKind kind, std::string soundClass, double startTime,
            int loops, double volume);
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    bool isPlaying() const { return channel_ != nullptr; }

    /// Plays from the start offset, fading in over `msec` if that is above 0.
    void _play(int msec = 0);
    void _stop();
    /// Starts a fade-out of a playing sound; `sound_loop` tells when it is over.
    void _stop_fade(int msec);
    /// Stops, and marks a playing sound with its position and its fade for `_rePlay`.
    void _chudan();
    void _rePlay();
    void setMuted(bool muted);
    /// Stops a sound that holds data. A suspended one holds none and keeps its mark.
    void soundDelete();

    // The key points of the envelope, which outlasts a stop.

    void _start_vol(double vol) { setKey(0, vol); }
    void _end_vol(double vol) { setKey(soundLen(), vol); }
    void _insert_vol(int millisecond, double vol);
    /// Rises over `msec` at the start of each pass, and falls over `msec` at its end.
    void setLoopFade(int msec);
    void _reset_vol();

    /// Takes a step of the fade or the envelope if a new slot has begun. True when a fade-out has ended.
    bool sound_loop();

private:
    struct Fade {
        bool out = false;
        double fullVolume = 0;
        int steps = 0;
        int step = 0;

        double volume() const;
    };

    platform::Sound& soundNew();
    int soundLen();
    void startChannel(double position);
    void onPlaybackComplete();
    void setKey(int slot, double vol);
    /// The volume of the present slot without any fade.
    double steadyVolume() const;

    platform::Audio& audio_;
    platform::SoundKind kind_;
    std::string soundClass_;
    double startTime_;
    int loops_;
    double defVol_;

    std::shared_ptr<platform::Sound> sound_;
    std::unique_ptr<platform::SoundChannel> channel_;
    bool muted_ = false;
    int nowPos_ = 0; ///< The last slot seen.
    int passesDone_ = 0;
    std::optional<int> resumeAt_;
    std::optional<Fade> fade_;
    std::map<int, double> envelope_; ///< Volumes by key slot.
    int lastSlot_ = 0;
};

} // namespace sound
