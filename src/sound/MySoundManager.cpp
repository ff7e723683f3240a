/*
 * Finds sounds by name in two tables and passes each request on to the MySound found there. Music
 * has an extra rule: nowBGM_ names the current piece, and playFadeBGM drops that piece before it
 * starts another. The frame signal drives sound_loop, which advances the volumes and drops the
 * music once its fade-out has ended. Playback requests check the suspended flag first, whereas the
 * chudan calls work whatever its state, so they can also be made after it is set.
 */
#include "sound/MySoundManager.h"

#include "platform/Platform.h"
#include "sound/MySound.h"
#include "toolkit/Settings.h"

#include <algorithm>

namespace sound {
namespace {

// The tables compare with std::less<>, so a string_view is looked up without building a string.
template <class Sounds>
MySound* find(const Sounds& sounds, std::string_view name) {
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second.get();
}

/// Calls an operation of the named sound, if there is one.
template <class Sounds, class... Params, class... Args>
void tell(const Sounds& sounds, std::string_view name, void (MySound::*operation)(Params...), Args... args) {
    if (MySound* sound = find(sounds, name))
        (sound->*operation)(args...);
}

template <class Sounds, class... Params, class... Args>
void tellAll(const Sounds& sounds, void (MySound::*operation)(Params...), Args... args) {
    for (const auto& [name, sound] : sounds)
        (*sound.*operation)(args...);
}

} // namespace

// frame_ is the last member: the tables exist before it is connected, and it is destroyed before
// they are.
MySoundManager::MySoundManager(platform::Platform& platform, const toolkit::Settings& settings)
    : audio_(platform.audio()), settings_(settings),
      frame_(platform.loop().frame.connect([this] { sound_loop(); })) {}

// Defined here because destroying the tables needs the complete MySound, which the header only
// declares.
MySoundManager::~MySoundManager() = default;

bool MySoundManager::suspended() const {
    return settings_.chudanFlg;
}

void MySoundManager::add(platform::SoundKind kind, std::string_view name, std::string_view soundClass,
                         double startTime, int loops, double volume) {
    Sounds& sounds = kind == platform::SoundKind::Music ? mySoundBGMArr_ : mySoundSEArr_;
    // An empty name is refused because an empty nowBGM_ means no music, and looking it up must
    // find nothing. Out-of-range values are clamped: 0 loops become 1, and a volume of 3 becomes
    // 2.5.
    if (!name.empty() && !sounds.contains(name))
        sounds.emplace(name, std::make_unique<MySound>(audio_, kind, std::string(soundClass), startTime,
                                                       std::max(loops, 1), std::min(volume, MAX_VOLUME)));
}

void MySoundManager::addSE(std::string_view name, std::string_view soundClass, double startTime, int loops,
                           double volume) {
    add(platform::SoundKind::Effect, name, soundClass, startTime, loops, volume);
}

void MySoundManager::addBGM(std::string_view name, std::string_view soundClass, double startTime, int loops,
                            double volume) {
    add(platform::SoundKind::Music, name, soundClass, startTime, loops, volume);
}

void MySoundManager::playFadeBGM(std::string_view name, int msec) {
    MySound* music = find(mySoundBGMArr_, name);
    // Music that is fading out still counts as current, so asking for it again does not break off
    // the fade.
    if (suspended() || !music || name == nowBGM_)
        return;
    // The old piece stops at once, without a cross-fade; `msec` shapes only the new one.
    dropBGM();
    nowBGM_ = name;
    music->_play(msec);
}

void MySoundManager::dropBGM() {
    tell(mySoundBGMArr_, nowBGM_, &MySound::_stop);
    nowBGM_.clear();
}

void MySoundManager::stopBGM() {
    if (!suspended())
        dropBGM();
}

void MySoundManager::stopFadeBGM(int msec) {
    if (suspended())
        return;
    // A fade-out reads the volume of the open channel, so music that is not playing is dropped
    // directly instead.
    if (MySound* music = find(mySoundBGMArr_, nowBGM_); music && music->isPlaying())
        music->_stop_fade(msec);
    else
        dropBGM();
}

void MySoundManager::playSE(std::string_view name) {
    // The default argument of _play is lost through a member pointer, hence the explicit 0.
    if (!suspended())
        tell(mySoundSEArr_, name, &MySound::_play, 0);
}

void MySoundManager::stopSE(std::string_view name) {
    if (!suspended())
        tell(mySoundSEArr_, name, &MySound::_stop);
}

void MySoundManager::stopSEAll() {
    if (!suspended())
        tellAll(mySoundSEArr_, &MySound::_stop);
}

void MySoundManager::chudanBGM() {
    // Goes through the whole table, but only a sound that is playing gets a new mark to resume
    // from.
    tellAll(mySoundBGMArr_, &MySound::_chudan);
}

void MySoundManager::rePlayBGM() {
    // The suspended flag has to be cleared before this call, or the mark stays unused.
    if (!suspended())
        tell(mySoundBGMArr_, nowBGM_, &MySound::_rePlay);
}

void MySoundManager::chudanSEAll() {
    tellAll(mySoundSEArr_, &MySound::_chudan);
}

void MySoundManager::rePlaySEAll() {
    // Effects without a mark ignore this, so only the interrupted ones sound again.
    if (!suspended())
        tellAll(mySoundSEArr_, &MySound::_rePlay);
}

void MySoundManager::mute(Sounds& sounds, bool muted) {
    // Sounds that are not playing are told too: each keeps the flag and starts silent when played
    // later.
    if (!suspended())
        tellAll(sounds, &MySound::setMuted, muted);
}

void MySoundManager::setLoopFedeBGM(std::string_view name, int msec) {
    // This loads the sound if it holds no data, as the falling end is placed by its length. The
    // same goes for the other envelope calls that set a key.
    if (!suspended())
        tell(mySoundBGMArr_, name, &MySound::setLoopFade, msec);
}

void MySoundManager::startVolBGM(std::string_view name, double volume) {
    tell(mySoundBGMArr_, name, &MySound::_start_vol, volume);
}

void MySoundManager::endVolBGM(std::string_view name, double volume) {
    tell(mySoundBGMArr_, name, &MySound::_end_vol, volume);
}

void MySoundManager::insertVolBGM(std::string_view name, int millisecond, double volume) {
    tell(mySoundBGMArr_, name, &MySound::_insert_vol, millisecond, volume);
}

void MySoundManager::resetBGM(std::string_view name) {
    tell(mySoundBGMArr_, name, &MySound::_reset_vol);
    // It has stopped, and could not be played again while it counted as the current music.
    if (name == nowBGM_)
        dropBGM();
}

void MySoundManager::startVolSE(std::string_view name, double volume) {
    tell(mySoundSEArr_, name, &MySound::_start_vol, volume);
}

void MySoundManager::endVolSE(std::string_view name, double volume) {
    tell(mySoundSEArr_, name, &MySound::_end_vol, volume);
}

void MySoundManager::insertVolSE(std::string_view name, int millisecond, double volume) {
    tell(mySoundSEArr_, name, &MySound::_insert_vol, millisecond, volume);
}

void MySoundManager::resetSE(std::string_view name) {
    tell(mySoundSEArr_, name, &MySound::_reset_vol);
}

void MySoundManager::clearBGM(std::string_view name) {
    // soundDelete spares the mark of suspended music, but dropBGM then removes it if the piece is
    // the current one.
    tell(mySoundBGMArr_, name, &MySound::soundDelete);
    if (name == nowBGM_)
        dropBGM();
}

void MySoundManager::clearBGMAll() {
    // Dropping first also discards the current music's mark, which soundDelete alone would keep.
    dropBGM();
    tellAll(mySoundBGMArr_, &MySound::soundDelete);
}

void MySoundManager::clearSE(std::string_view name) {
    // A suspended effect keeps its mark here, so rePlaySEAll can still resume it.
    tell(mySoundSEArr_, name, &MySound::soundDelete);
}

void MySoundManager::clearSEAll() {
    tellAll(mySoundSEArr_, &MySound::soundDelete);
}

void MySoundManager::no_play_del_all() {
    // Suspended sounds do not count as playing, and _stop would erase the marks they need to
    // resume.
    if (suspended())
        return;
    for (const Sounds* sounds : {&mySoundSEArr_, &mySoundBGMArr_})
        for (const auto& [name, sound] : *sounds)
            if (!sound->isPlaying())
                sound->_stop();
}

void MySoundManager::sound_loop() {
    if (suspended())
        return;
    // Only the current piece needs stepping, because the one before it was stopped when this one
    // started.
    if (MySound* music = find(mySoundBGMArr_, nowBGM_); music && music->sound_loop())
        dropBGM();
    // The result is not needed: fade-outs are started for music only, so effects just follow their
    // envelopes or fade-ins.
    for (const auto& [name, effect] : mySoundSEArr_)
        effect->sound_loop();
}

} // namespace sound
