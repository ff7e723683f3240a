#pragma once

#include "sound/SoundMaster.h"

namespace sound {

/// The few sound operations that a small part needs, with the usual volumes and fade times filled in.
class SoundDG {
public:
    explicit SoundDG(SoundMaster& master) : master_(master) {}

    void addBGM(std::string_view name, std::string_view soundClass, double startTime, int loops,
                double volume = 0.3) {
        master_.sm.addBGM(name, soundClass, startTime, loops, volume);
    }
    void addSE(std::string_view name, std::string_view soundClass, double startTime, int loops,
               double volume = 0.8) {
        master_.sm.addSE(name, soundClass, startTime, loops, volume);
    }

    void playSE(std::string_view name) { master_.playSE(name); }
    void stopSE(std::string_view name) { master_.stopSE(name); }
    void playBGM(std::string_view name) { master_.playBGM(name); }
    void stopBGM() { master_.stopBGM(); }
    void playFadeBGM(std::string_view name) { master_.playFadeBGM(name); }
    void stopFadeBGM() { master_.stopFadeBGM(); }

private:
    SoundMaster& master_;
};

} // namespace sound
