/*
 * Plays an effect at once when started, then counts play_loop calls to time each repetition.
 */
#include "sound/RegularPlaySE.h"

#include "sound/SoundMaster.h"

namespace sound {

RegularPlaySE::RegularPlaySE(SoundMaster& soundMaster, std::string seName, int interval)
    : soundMaster_(soundMaster), seName_(std::move(seName)), interval_(interval) {}

void RegularPlaySE::startLoopSE() {
    isStartLoop_ = true;
    soundMaster_.playSE(seName_);
}

void RegularPlaySE::play_loop() {
    // With an interval of 2, two calls only count and the third plays.
    if (isStartLoop_ && ++intervalCount_ > interval_) {
        intervalCount_ = 0;
        soundMaster_.playSE(seName_);
    }
}

} // namespace sound
