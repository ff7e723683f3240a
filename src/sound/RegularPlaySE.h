#pragma once

#include <string>

namespace sound {

class SoundMaster;

/// Repeats one effect, like a doorbell that will not give up, for as long as its owner calls `play_loop`.
class RegularPlaySE {
public:
    /// The effect sounds on every (`interval` + 1)-th frame.
    RegularPlaySE(SoundMaster& soundMaster, std::string seName, int interval);

    /// Plays the effect at once.
    void startLoopSE();
    /// A repetition that is sounding plays to its end.
    void stopLoopSE() { isStartLoop_ = false; }
    void play_loop();

private:
    SoundMaster& soundMaster_;
    std::string seName_;
    int interval_;
    bool isStartLoop_ = false;
    int intervalCount_ = 0;
};

} // namespace sound
