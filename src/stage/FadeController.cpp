/*
 * Fades one clip in and out and reports through callbacks. Each start passes through begin, which
 * stops the running fade and queues the new finish callback, and a fade that runs to its end hides
 * the clip and calls the queue in end. inMiddle_ lets a fade started under full cover take over
 * from the outer one. play_loop has to run every frame to move things on.
 */
#include "stage/FadeController.h"

namespace stage {

namespace {

constexpr int BLACK_FRAME = 1;
constexpr int WHITE_FRAME = 2;

} // namespace

FadeController::FadeController(display::Clip& view) : view_(view), fadeAnime_(view) {
    view_.setPosition(320, 568);
}

void FadeController::play_loop() {
    fadeAnime_.play_loop();
    // Comes after the animation's step, to override the alpha of a cover that is still fading in.
    if (staysCovered_)
        view_.setAlpha(1);
    hold_.tick();
}

void FadeController::startFadeInOut(Callback middle, Callback finish) {
    placeView(false);
    cover(FADE_FRAMES, std::move(finish), [this, middle = std::move(middle)] { passMiddle(middle); });
}

void FadeController::startFadeOut(Callback finish, bool deep, int frames) {
    deep_ = deep;
    placeView(deep);
    cover(frames, std::move(finish), [this] { end(); });
}

void FadeController::startFadeIn(Callback finish, int frames) {
    begin(std::move(finish));
    placeView(deep_);
    // The runner's names go the other way: its fade-out takes the cover away.
    fadeAnime_.startFadeOut(frames);
    fadeAnime_.finishFunc = [this] {
        // A deep setting lasts until one fade-in has ended, and then the cover returns to the top.
        if (std::exchange(deep_, false))
            placeView(false);
        end();
    };
}

void FadeController::startBlackOut(Callback finish, int frames) {
    begin(std::move(finish));
    view_.setAlpha(1);
    hold_.start(frames + 1, [this] {
        setBlackFade();
        end();
    });
}

void FadeController::reset() {
    // Goes before setBlackFade, because it puts the clip back on its present colour.
    stopRunning();
    finishes_.clear();
    inMiddle_ = false;
    deep_ = false;
    setBlackFade();
    view_.setVisible(false);
}

void FadeController::setWhiteFade() {
    view_.gotoAndStop(WHITE_FRAME);
}

void FadeController::setBlackFade() {
    view_.gotoAndStop(BLACK_FRAME);
}

void FadeController::begin(Callback finish) {
    stopRunning();
    // In a middle callback the outer finish stays queued, so outer A and inner B are called as A,
    // B. Clearing the flag also tells passMiddle that another fade has taken over.
    if (!std::exchange(inMiddle_, false))
        finishes_.clear();
    finishes_.push_back(std::move(finish));
    view_.setVisible(true);
}

void FadeController::placeView(bool deep) {
    if (display::Clip* scene = view_.parent())
        scene->addChildAt(view_, deep ? deepIndex : scene->childCount());
}

void FadeController::cover(int frames, Callback finish, Callback covered) {
    // Read before begin, which clears inMiddle_.
    const bool alreadyCovered = inMiddle_;
    begin(std::move(finish));
    fadeAnime_.startFadeIn(frames);
    fadeAnime_.finishFunc = [this, covered = std::move(covered)] {
        staysCovered_ = false;
        covered();
    };
    // Set after begin, whose stopRunning clears it. The alpha is set at once too, so that no gap
    // shows before the next play_loop.
    staysCovered_ = alreadyCovered;
    if (alreadyCovered)
        view_.setAlpha(1);
}

void FadeController::passMiddle(const Callback& middle) {
    inMiddle_ = true;
    platform::callCopy(middle);
    // Already false if `middle` started a fade or called reset, and then the uncovering is not
    // done here.
    if (!std::exchange(inMiddle_, false))
        return;
    fadeAnime_.startFadeOut(FADE_FRAMES);
    fadeAnime_.finishFunc = [this] { end(); };
}

void FadeController::end() {
    view_.setVisible(false);
    // The queue is emptied and the view hidden before the calls, so a callback can start a new
    // fade without its queue or its cover being undone.
    for (const Callback& finish : std::exchange(finishes_, {}))
        platform::callCopy(finish);
}

void FadeController::stopRunning() {
    hold_.cancel();
    staysCovered_ = false;
    // Stopping the runner rewinds the clip, and the frame is the colour.
    const int color = view_.currentFrame();
    fadeAnime_.stopAnimation();
    view_.gotoAndStop(color);
}

} // namespace stage
