#pragma once

#include "platform/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Audio;
class Platform;
enum class SoundKind;
} // namespace platform
namespace toolkit {
struct Settings;
}

namespace sound {

class MySound;

/// The sound engine: a table of effects (SE), a table of music (BGM) and one current piece of music. A name
/// that is not registered does nothing. While the app is suspended nothing plays, stops, mutes or resumes.
class MySoundManager {
public:
    static constexpr double MAX_VOLUME = 2.5;
    static constexpr int DEFAULT_FADE = 1000; ///< In milliseconds, like every time here.

    MySoundManager(platform::Platform& platform, const toolkit::Settings& settings);
    ~MySoundManager();

    /// Registers a sound that plays `loops` passes, each from `startTime`. The first use of a name holds.
    void addSE(std::string_view name, std::string_view soundClass, double startTime, int loops, double volume);
    void addBGM(std::string_view name, std::string_view soundClass, double startTime, int loops, double volume);

    /// The name of the current music; empty for none.
    const std::string& nowBGM() const { return nowBGM_; }
    /// Asking for the current music leaves it as it is.
    void playBGM(std::string_view name) { playFadeBGM(name, 0); }
    void playFadeBGM(std::string_view name, int msec);
    void stopBGM();
    /// The music stays current until it has faded.
    void stopFadeBGM(int msec);

    /// An effect has one voice: playing it again restarts it.
    void playSE(std::string_view name);
    void stopSE(std::string_view name);
    void stopSEAll();

    // Suspending keeps the position of what plays, and resuming goes on from there.

    void chudanBGM();
    void rePlayBGM();
    void chudanSEAll();
    void rePlaySEAll();

    void volOffBGM() { mute(mySoundBGMArr_, true); }
    void volOnBGM() { mute(mySoundBGMArr_, false); }
    void volOffSE() { mute(mySoundSEArr_, true); }
    void volOnSE() { mute(mySoundSEArr_, false); }

    // Envelopes: volumes at points of a pass, joined by straight lines.

    /// Makes each pass rise over `msec` at its start and fall over `msec` at its end.
    void setLoopFedeBGM(std::string_view name, int msec = DEFAULT_FADE);
    void startVolBGM(std::string_view name, double volume);
    void endVolBGM(std::string_view name, double volume);
    void insertVolBGM(std::string_view name, int millisecond, double volume);
    /// Stops the sound and removes its envelope.
    void resetBGM(std::string_view name);
    void startVolSE(std::string_view name, double volume);
    void endVolSE(std::string_view name, double volume);
    void insertVolSE(std::string_view name, int millisecond, double volume);
    void resetSE(std::string_view name);

    // Releasing stops a sound and frees its decoded data.

    void clearBGM(std::string_view name);
    void clearBGMAll();
    void clearSE(std::string_view name);
    void clearSEAll();
    /// Releases every sound that is not playing.
    void no_play_del_all();

private:
    using Sounds = std::map<std::string, std::unique_ptr<MySound>, std::less<>>;

    void add(platform::SoundKind kind, std::string_view name, std::string_view soundClass, double startTime,
             int loops, double volume);
    /// Stops the current music, suspended or not.
    void dropBGM();
    void mute(Sounds& sounds, bool muted);
    void sound_loop();
    bool suspended() const;

    platform::Audio& audio_;
    const toolkit::Settings& settings_;
    std::string nowBGM_;
    Sounds mySoundSEArr_;
    Sounds mySoundBGMArr_;
    platform::Connection frame_;
};

} // namespace sound
