/*
 * Plays one of three bands as a chain of beats, in which the finish of each beat starts the next.
 * The caller picks the kind with a setter and then starts a run, which poses the clips; play_loop
 * advances the current beat. After the last beat the caller's callback runs, and then the bands
 * are hidden unless the kind is NEXT_STAGE. A cancel ends the run without the callback.
 */
#include "story/ClearAnimeController.h"

#include "story/ResultParts.h"
#include "story/StageRules.h"

namespace story {

using enum script::ResultStatus;

namespace {
constexpr int READY_FRAME = 2;
constexpr int BEAT_FRAME = 3;
// The values give the order of play, so a new beat must go before BEAT_COUNT.
enum Beat { STAGE_NAME, TITLE, WHOLE_BAND, BEAT_COUNT };
} // namespace

ClearAnimeController::ClearAnimeController(const script::Pro& pro, display::Clip& clearAnime,
                                           display::Clip& normalClearAnime, display::Clip& secretClearAnime)
    : pro_(pro), clearAnime_(clearAnime), normalClearAnime_(normalClearAnime),
      secretClearAnime_(secretClearAnime) {}

void ClearAnimeController::play_loop() {
    if (beat_)
        beat_->play_loop();
}

display::Clip& ClearAnimeController::band() const {
    if (kind_ == NORMAL)
        return normalClearAnime_;
    // CLEAR and NEXT_STAGE share the clear band and differ in how many beats they play.
    return kind_ == RELEASE ? secretClearAnime_ : clearAnime_;
}

void ClearAnimeController::lastStartPlayAnime(platform::Callback finish, int stageNo, int endNo) {
    finishFunc_ = std::move(finish);
    display::Clip& shown = band();
    display::Clip& title = shown.clip("titleAnime.titleImage");
    if (kind_ == RELEASE) {
        title.gotoAndStop(secretTitleFrame(stageNo));
    } else if (kind_ != NORMAL) {
        title.clip("kanojo").gotoAndStop(heroineOfClear(stageNo, endNo));
        title.clip("getanim").stop();
        title.clip("getanim").setVisible(false);
    }

    const auto& titleR = pro_.stage(stageNo).titleR;
    letterStageName(shown, kind_, titleR[0].text(), titleR[1].text());
    shown.gotoAndStop(1);
    // The name and the title wait at frame 2 until their own beats play them from frame 3.
    shown.clip("stageNameAnime").gotoAndStop(READY_FRAME);
    shown.clip("titleAnime").gotoAndStop(READY_FRAME);
    shown.clip("kirakira").setVisible(false);
    shown.setVisible(true);

    beatsStarted_ = 0;
    startBandAnime();
}

void ClearAnimeController::startBandAnime() {
    const int beat = beatsStarted_++;
    // NEXT_STAGE ends when the count reaches 2, after the name and the title. The other kinds also
    // play beat 2 and end at 3.
    if (beat == (kind_ == NEXT_STAGE ? WHOLE_BAND : BEAT_COUNT))
        return finishPlayAnime();

    display::Clip& shown = band();
    beat_.emplace(beat == WHOLE_BAND ? shown : shown.clip(beat == TITLE ? "titleAnime" : "stageNameAnime"));
    beat_->finishFunc = [this] { startBandAnime(); };
    beat_->startAnimationWithNumber(BEAT_FRAME);
    if (beat == TITLE) {
        shown.clip("kirakira").setVisible(true);
        shown.clip("kirakira").gotoAndPlay(BEAT_FRAME);
    }
}

void ClearAnimeController::finishPlayAnime() {
    finishFunc_();
    if (kind_ != NEXT_STAGE)
        setVisibleAnimeMC();
}

void ClearAnimeController::setVisibleAnimeMC() {
    for (display::Clip* each : {&clearAnime_, &normalClearAnime_, &secretClearAnime_})
        each->setVisible(false);
}

void ClearAnimeController::cancel() {
    // The beat goes first, so that nothing is left for play_loop to advance.
    beat_.reset();
    finishFunc_.reset();
    setVisibleAnimeMC();
}

} // namespace story
