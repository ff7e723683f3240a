#include "sound/SoundMaster.h"

#include "save/MySqlLite.h"
#include "sound/SoundRegistry.h"

namespace sound {
namespace {

constexpr const char* SOUND_OFF_KEY = "soundNg";
constexpr const char* MUSIC_OFF_KEY = "bgmNg";
constexpr int BEACH_STAGE = 6;

/// Turns a saved switch over; true if it now stands at off. Only 1 is off, as the switch is read, so a damaged
/// value turns to off at the first tap instead of to on again.
bool turnOver(save::MySqlLite& so, const char* key) {
    const bool off = so.getInt(key) != 1;
    so.data[key] = off ? 1 : 0;
    so.flush();
    return off;
}

} // namespace

SoundMaster::SoundMaster(platform::Platform& platform, const toolkit::Settings& settings, save::MySqlLite& so)
    : sm(platform, settings), so_(so) {
    for (const SoundEntry& entry : SOUND_EFFECTS)
        sm.addSE(entry.name, entry.soundClass, entry.startTime, entry.loops, entry.volume);
    for (const SoundEntry& entry : MUSIC)
        sm.addBGM(entry.name, entry.soundClass, entry.startTime, entry.loops, entry.volume);
}

std::string SoundMaster::getBgmName(int stageID) {
    return stageID == BEACH_STAGE ? "vsold" : "vs";
}

void SoundMaster::muteSet() {
    if (checkSoundOnOff()) {
        volOnSE();
        volOnBGM();
    } else {
        volOffSE();
        volOffBGM();
    }
}

bool SoundMaster::checkSoundOnOff() const {
    return so_.getInt(SOUND_OFF_KEY) != 1;
}

void SoundMaster::changeSoundOnOff() {
    if (turnOver(so_, SOUND_OFF_KEY))
        volOffSE();
    else
        volOnSE();
}

bool SoundMaster::checkBgmOnOff() const {
    return so_.getInt(MUSIC_OFF_KEY) != 1;
}

void SoundMaster::changeBgmOnOff() {
    if (turnOver(so_, MUSIC_OFF_KEY))
        volOffBGM();
    else
        volOnBGM();
}

} // namespace sound
