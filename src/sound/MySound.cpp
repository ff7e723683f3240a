/*
 * Plays one sound and shapes its volume over time. startChannel opens the voice for a first pass,
 * a repeat or a resume, and picks the volume from the mute flag, then the fade, then the envelope.
 * After that sound_loop has to be called regularly, since it moves fades and envelopes on; it
 * reports the end of a fade-out but leaves the stopping to its caller.
 */
#include "sound/MySound.h"

#include <algorithm>
#include <cmath>

namespace sound {

// At step 3 of 10 with a full volume of 0.5, a fade-in gives 0.15 and a fade-out 0.35.
double MySound::Fade::volume() const {
    const double done = steps > 0 ? static_cast<double>(step) / steps : 0;
    return fullVolume * (out ? 1 - done : done);
}

MySound::MySound(platform::Audio& audio, platform::SoundKind kind, std::string soundClass, double startTime,
                 int loops, double volume)
    : audio_(audio), kind_(kind), soundClass_(std::move(soundClass)), startTime_(startTime), loops_(loops),
      defVol_(volume) {}

platform::Sound& MySound::soundNew() {
    if (!sound_) {
        sound_ = audio_.load(soundClass_, kind_);
        lastSlot_ = std::max(0, static_cast<int>((sound_->length() - startTime_) / SLOT_MILLIS));
    }
    return *sound_;
}

int MySound::soundLen() {
    soundNew();
    return lastSlot_;
}

void MySound::_play(int msec) {
    nowPos_ = 0;
    // An envelope takes precedence over a fade-in. A repeat comes here with 0 and so leaves a
    // running fade alone.
    if (msec > 0 && !muted_ && envelope_.empty())
        fade_ = Fade{.out = false, .fullVolume = defVol_, .steps = msec / SLOT_MILLIS};
    startChannel(startTime_);
}

void MySound::startChannel(double position) {
    resumeAt_.reset();
    channel_.reset();
    const double volume = muted_ ? 0 : fade_ ? fade_->volume() : steadyVolume();
    channel_ = soundNew().play(position, volume, [this] { onPlaybackComplete(); });
}

void MySound::onPlaybackComplete() {
    if (++passesDone_ >= loops_)
        channel_.reset();
    else
        _play();
}

void MySound::_stop() {
    channel_.reset();
    sound_.reset();
    resumeAt_.reset();
    fade_.reset();
    passesDone_ = 0;
}

void MySound::_stop_fade(int msec) {
    // Needs an open channel. Starting from its present volume avoids a jump when a fade-in is cut
    // short.
    fade_ = Fade{.out = true, .fullVolume = channel_->volume(), .steps = msec / SLOT_MILLIS};
}

void MySound::_chudan() {
    // A second call finds no channel, and going on would let _stop erase the mark.
    if (resumeAt_)
        return;
    if (!channel_) {
        _stop();
        return;
    }
    const auto position = static_cast<int>(channel_->position());
    const auto fade = fade_;
    _stop();
    resumeAt_ = position;
    fade_ = fade;
}

void MySound::_rePlay() {
    if (resumeAt_)
        startChannel(*resumeAt_);
}

void MySound::setMuted(bool muted) {
    muted_ = muted;
    if (channel_)
        channel_->setVolume(muted ? 0 : steadyVolume());
}

void MySound::soundDelete() {
    if (sound_)
        _stop();
}

void MySound::setKey(int slot, double vol) {
    envelope_[std::min(slot, soundLen())] = std::max(vol, 0.0);
}

void MySound::_insert_vol(int millisecond, double vol) {
    setKey(std::max(millisecond / SLOT_MILLIS, 1), vol);
}

void MySound::setLoopFade(int msec) {
    // With 1000 ms on a 30 s sound played from 0, the keys are slots 0, 10, 290 and 300.
    _start_vol(0);
    _insert_vol(msec, defVol_);
    _insert_vol(soundLen() * SLOT_MILLIS - msec, defVol_);
    _end_vol(0);
}

void MySound::_reset_vol() {
    _stop();
    envelope_.clear();
}

double MySound::steadyVolume() const {
    const int slot = std::min(nowPos_, lastSlot_);
    const auto after = envelope_.lower_bound(slot);
    if (after != envelope_.end() && after->first == slot)
        return after->second;
    // Outside the outermost keys the registered volume holds.
    if (after == envelope_.end() || after == envelope_.begin())
        return defVol_;
    // Between 0 at slot 0 and 0.3 at slot 10, slot 5 gives 0.15.
    const auto before = std::prev(after);
    return std::lerp(before->second, after->second,
                     static_cast<double>(slot - before->first) / (after->first - before->first));
}

bool MySound::sound_loop() {
    // A fade holds still while muted.
    if (!channel_ || muted_ || (!fade_ && envelope_.empty()))
        return false;
    const auto slot = static_cast<int>(std::ceil(channel_->position() / SLOT_MILLIS));
    if (slot == nowPos_)
        return false;
    nowPos_ = slot;

    // A jump over several slots still counts as one step.
    if (fade_ && ++fade_->step >= fade_->steps) {
        if (fade_->out)
            return true;
        fade_.reset();
    }
    channel_->setVolume(fade_ ? fade_->volume() : steadyVolume());
    return false;
}

} // namespace sound
