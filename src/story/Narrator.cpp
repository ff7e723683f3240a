/*
 * Carries out the small steps that talk rows are made of: lines, music, sounds and timed pauses.
 * Each line is read from the row under the shared cursor, and running a row goes out through the
 * callback given at construction, so the end of a wait leads back into the interpreter. The waits
 * and the repeating sound advance through the two tick methods. Callers set `status` directly, and
 * it helps decide whether the rollback button may return.
 */
#include "story/Narrator.h"

#include "display/Node.h"
#include "frame/Services.h"
#include "script/SoundWords.h"
#include "sound/SoundMaster.h"
#include "stage/CharacterController.h"
#include "stage/ShowItemController.h"
#include "stage/TalkTextManager.h"
#include "stage/VSUIController.h"
#include "stage/WipeController.h"

namespace story {

using script::TextID;

namespace {
constexpr int LINE_DELAY_FRAMES = 7;
constexpr int FREEZE_FRAMES = 25;
} // namespace

Narrator::Narrator(frame::Services& appServices, const Stagecraft& stagecraft, platform::Callback runRow)
    : services(appServices), stage(stagecraft), runRow_(std::move(runRow)) {}

void Narrator::runNextRow() {
    // The step comes first, because the callback runs whatever row the cursor is on by then.
    cursor.step();
    runRow();
}

void Narrator::speak(bool isSelected) {
    setTalkVisible(true);
    setTextField(isSelected);
}

void Narrator::setTextField(bool isSelected) {
    stage.talkTextManager.setTalkText(cursor[TextID::BODY].text(), cursor[TextID::SPEAKER].toInt(), isSelected);
}

void Narrator::startLineDelay() {
    lineDelay_.start(LINE_DELAY_FRAMES);
}

void Narrator::applyCharaEffects() {
    stage.charaCon.setCharaEffects(cursor.name(), stageID);
}

void Narrator::controlBGM(const std::string& word) {
    using enum script::MusicWord::Action;
    sound::SoundMaster& sounds = services.soundMaster;
    switch (const script::MusicWord order = script::musicWordOf(word); order.action) {
    case Play:
        sounds.playBGM(order.music);
        break;
    case FadeIn:
        sounds.playFadeBGM(order.music, order.msec);
        break;
    case Stop:
        sounds.stopBGM();
        break;
    case FadeOut:
        sounds.stopFadeBGM(order.msec);
        break;
    }
    // A word that stops the music is kept too, so applying it again brings back silence and not an
    // older tune.
    lastBGM = word;
}

void Narrator::controlSE(const std::string& word) {
    using enum script::SoundWord::Action;
    sound::SoundMaster& sounds = services.soundMaster;
    switch (const script::SoundWord order = script::soundWordOf(word); order.action) {
    case Play:
        sounds.playSE(order.effect);
        break;
    case Repeat:
        // `emplace` discards a repeater that is already there, so at most one effect repeats at a
        // time.
        regularPlaySE_.emplace(sounds, std::string(order.effect), order.interval).startLoopSE();
        break;
    case StopRepeat:
        regularPlaySE_.reset();
        break;
    case StopAll:
        sounds.stopSEAll();
        break;
    }
}

void Narrator::setTalkVisible(bool visible) {
    stage.nextButton.setVisible(visible);
    stage.talkTextManager.setVisibleTalkMC(visible);
}

void Narrator::setRollBackVisible(bool visible) {
    stage.rollBackButton.setVisible(visible && !isAlbumMode());
}

void Narrator::hideTalk() {
    setTalkVisible(false);
    setRollBackVisible(false);
}

void Narrator::closeHeadFoot() {
    setRollBackVisible(false);
    stage.vsUICon.setCloseHeadFoot();
}

void Narrator::startWait(int frames) {
    hideTalk();
    // The row runs last, so that what it shows or hides stands over what is restored here. The
    // status is read when the wait ends, not when it starts.
    rowWait_.start(frames + 1, [this] {
        setTalkVisible(true);
        if (isOnMainRoad())
            setRollBackVisible(true);
        runRow();
    });
}

void Narrator::startFreeze() {
    // The window and its line stay on screen, unlike in a wait.
    stage.nextButton.setVisible(false);
    freeze_.start(FREEZE_FRAMES, [this] { stage.nextButton.setVisible(true); });
}

void Narrator::cancelWaits() {
    rowWait_.cancel();
    freeze_.cancel();
    lineDelay_.cancel();
}

void Narrator::breakOff() {
    // The waits go first, so that no delayed row runs in a story being taken down. The cursor,
    // `status` and `lastBGM` stay as they are.
    cancelWaits();
    regularPlaySE_.reset();
    stage.talkTextManager.clearLine();
    stage.showItemCon.startClosePop({}, false);
    stage.wipeCon.reset();
}

bool Narrator::isOnMainRoad() const {
    return status == StoryStatus::VS_TALK && !stage.vsUICon.getIsOpenHeadFoot();
}

void Narrator::tickWaits() {
    rowWait_.tick();
    freeze_.tick();
    lineDelay_.tick();
}

void Narrator::tickRepeater() {
    if (regularPlaySE_)
        regularPlaySE_->play_loop();
}

} // namespace story
