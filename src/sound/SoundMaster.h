#pragma once

#include "sound/MySoundManager.h"

namespace save {
class MySqlLite;
}

namespace sound {

/// Where the game asks for its sounds by name. It registers them all with the engine and applies the player's
/// saved sound switch.
class SoundMaster {
public:
    SoundMaster(platform::Platform& platform, const toolkit::Settings& settings, save::MySqlLite& so);

    MySoundManager sm;

    /// The music that a stage plays to.
    static std::string getBgmName(int stageID);

    /// Mutes or unmutes everything, as the save key `soundNg` says.
    void muteSet();
    /// True while `soundNg` leaves the sound on.
    bool checkSoundOnOff() const;
    /// Turns `soundNg` over and saves it. Only the effects follow.
    void changeSoundOnOff();
    /// The same for the music and the key `bgmNg`.
    bool checkBgmOnOff() const;
    void changeBgmOnOff();

    void playSE(std::string_view name) { sm.playSE(name); }
    void stopSE(std::string_view name) { sm.stopSE(name); }
    void stopSEAll() { sm.stopSEAll(); }
    void chudanSEAll() { sm.chudanSEAll(); }
    void rePlaySEAll() { sm.rePlaySEAll(); }
    void volOffSE() { sm.volOffSE(); }
    void volOnSE() { sm.volOnSE(); }
    void resetSE(std::string_view name) { sm.resetSE(name); }
    void clearSE(std::string_view name) { sm.clearSE(name); }
    void clearSEAll() { sm.clearSEAll(); }

    void playBGM(std::string_view name) { sm.playBGM(name); }
    void playFadeBGM(std::string_view name, int msec = MySoundManager::DEFAULT_FADE) {
        sm.playFadeBGM(name, msec);
    }
    void stopBGM() { sm.stopBGM(); }
    void stopFadeBGM(int msec = MySoundManager::DEFAULT_FADE) { sm.stopFadeBGM(msec); }
    void chudanBGM() { sm.chudanBGM(); }
    void rePlayBGM() { sm.rePlayBGM(); }
    void volOffBGM() { sm.volOffBGM(); }
    void volOnBGM() { sm.volOnBGM(); }
    void resetBGM(std::string_view name) { sm.resetBGM(name); }
    void clearBGM(std::string_view name) { sm.clearBGM(name); }
    void clearBGMAll() { sm.clearBGMAll(); }

private:
    save::MySqlLite& so_;
};

} // namespace sound
