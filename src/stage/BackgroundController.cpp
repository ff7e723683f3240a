/*
 * Runs one background keyword at a time and reports its end through `finishFunc`.
 * `changeBackground` cuts off the work before it and hands over to `startWork`, which either
 * finishes on the spot or leaves a guarded callback with the animation or the fade. A new picture
 * goes up at once through `showPicture`, or waits in `pending_` until a callback shows it.
 * `play_loop` must run once a frame to drive segments, scroll and delay. `fadeCon` starts as null
 * and has to be set before a fade keyword, a skip or a rollback.
 */
#include "stage/BackgroundController.h"

#include "script/Cell.h"
#include "stage/FadeController.h"
#include "toolkit/KUtil.h"

namespace stage {

namespace {

using script::BackgroundAnime;

constexpr int FADE_FRAMES = FadeController::FADE_FRAMES;
constexpr int LONG_FADE_FRAMES = 72;

constexpr double LOOP_SPEED = 2;
constexpr double LOOP_POS_MIN = -320;

} // namespace

// `animeCon_` animates the whole background clip, while pictures are swapped inside its child
// `image`, so a swap by itself does not stop a running segment.
BackgroundController::BackgroundController(display::ClipLibrary& library, display::Clip& background,
                                           display::Clip& foreground)
    : backgroundAnime(background), foregroundAnime(foreground), library_(library),
      layer_(background.clip("image")), animeCon_(background) {
    foreground.removeChildren();
}

void BackgroundController::play_loop() {
    animeCon_.play_loop();
    stepScroll();
    delay_.tick();
}

// A picture that still waits in `pending_` does not count until `showPending` puts it up.
std::string BackgroundController::_lastBackgroundName() const {
    return picture_->className();
}

int BackgroundController::_backgroundFrame() const {
    return picture_->currentFrame();
}

void BackgroundController::changeBackground(const std::string& name, const std::string& keyword,
                                            const std::string& attribute) {
    // A line may leave a shake running. Its end must not be taken for the end of what starts here.
    work_.renew();
    const BackgroundAnime kind = script::backgroundAnimeOf(keyword);
    if (!startWork(kind, name, attribute))
        finishFunc();
}

bool BackgroundController::startWork(BackgroundAnime keyword, const std::string& name,
                                     const std::string& attribute) {
    using enum BackgroundAnime;
    // The attribute is read in two ways and each case takes the one it needs: the flag for fading
    // in or out, the number for `BLACK_OUT` and `FRAME_CHANGE`.
    const bool deep = attribute == "deep";
    const int number = script::Cell(attribute).toInt();

    switch (keyword) {
    // These two may bring a new picture before their segment runs. The keywords they fall into
    // ignore `name`.
    case QUAKE_BACK:
    case DEFAULT_POSITION:
        canBackImageChange(name);
        [[fallthrough]];
    case LEFT_MOVE_BACK:
    case RIGHT_MOVE_BACK:
    case RIGHT_MOVE_BACK2:
    case RIGHT_MOVE_BACK3:
    case DARK_BACK:
        animeCon_.startAnimation(script::wordOf(keyword));
        animeCon_.finishFunc = workEnd();
        break;
    case FADE_OUT_WHITE:
        fadeCon->setWhiteFade();
        [[fallthrough]];
    case FADE_OUT_BACK:
        fadeOut(name, deep, FADE_FRAMES);
        break;
    case LONG_FADE_OUT_WHITE:
        fadeCon->setWhiteFade();
        [[fallthrough]];
    case LONG_FADE_OUT_BACK:
        fadeOut(name, deep, LONG_FADE_FRAMES);
        break;
    case FADE_IN_BACK:
        fadeIn(name, deep, FADE_FRAMES);
        break;
    case LONG_FADE_IN_BACK:
        fadeIn(name, deep, LONG_FADE_FRAMES);
        break;
    case FADE_IN_OUT_BACK:
        preparePicture(name);
        // The first callback swaps the picture, the second reports. Both hang on the same `work_`,
        // so a newer keyword silences the pair.
        fadeCon->startFadeInOut(work_.guard([this] { showPending(); }), workEnd());
        break;
    case BLACK_OUT:
        fadeCon->startBlackOut(workEnd(), number);
        break;
    case REPLACE_FADE:
        // Without a picture to fade to, no segment starts and nothing would ever report, so false
        // makes `changeBackground` report at once.
        if (name.empty())
            return false;
        crossFade(name);
        break;
    case LOOP_ANIM_START:
        prepareUnderneath(name);
        canBackImageChange(name);
        // Has to follow the swap, because the strips are looked up in `picture_`.
        startScroll();
        break;
    case LOOP_ANIM_STOP:
        prepareUnderneath(name);
        strips_.reset();
        break;
    case BACK_FRAME_INHERIT:
    case BACK_FRAME_INHERIT_STOP:
        swapKeepingBackFrame(name, keyword == BACK_FRAME_INHERIT);
        break;
    case BACK_FRAME_PLAY:
        if (display::Clip* back = picture_->findClip("back"))
            back->play();
        break;
    case BACK_FRAME_STOP:
        if (display::Clip* back = picture_->findClip("back"))
            back->stop();
        break;
    case FRAME_CHANGE:
        picture_->gotoAndStop(number);
        break;
    case FRAME_NEXT:
        // Steps the picture that is showing; a name on the same line then replaces it.
        picture_->nextFrame();
        [[fallthrough]];
    case NONE:
        canBackImageChange(name);
        break;
    }
    // This answer must agree with the cases above. A keyword that takes time needs a `workEnd`
    // somewhere in its case, or `finishFunc` never runs; one that takes none must not hand one
    // out, or it reports too early.
    return script::takesTime(keyword);
}

// The guard binds the callback to the present `work_`, and the next `renew` turns it into a no-op.
// `lastStep` runs before `finishFunc`, so whoever listens already finds the new picture in place.
platform::Callback BackgroundController::workEnd(platform::Callback lastStep) {
    return work_.guard([this, lastStep = std::move(lastStep)] {
        platform::callCopy(lastStep);
        finishFunc();
    });
}

// The old picture stays up while the fade runs, and the swap comes only at its end.
void BackgroundController::fadeOut(const std::string& name, bool deep, int frames) {
    preparePicture(name);
    fadeCon->startFadeOut(workEnd([this] { showPending(); }), deep, frames);
}

// The reverse of `fadeOut`: the new picture must be up before the fade starts to uncover it.
void BackgroundController::fadeIn(const std::string& name, bool deep, int frames) {
    canBackImageChange(name);
    if (deep)
        fadeCon->setDeep(true);
    fadeCon->startFadeIn(workEnd(), frames);
    // Ends a segment that an earlier keyword left running. Its report was already cut off in
    // `changeBackground`, so only the fade reports.
    animeCon_.stopAnimation();
}

void BackgroundController::crossFade(const std::string& name) {
    // The segment fades the picture layer away over the new picture, which then takes its place.
    prepareUnderneath(name);
    animeCon_.startAnimation(script::wordOf(BackgroundAnime::REPLACE_FADE));
    animeCon_.finishFunc = workEnd([this] {
        // The segment ends with the picture layer faded away, so the clip leaves it before that
        // layer receives the new picture.
        animeCon_.stopAnimation();
        showPending();
    });
}

void BackgroundController::swapKeepingBackFrame(const std::string& name, bool playOn) {
    // Read before the swap, which replaces `picture_`. If the old picture has no `back`, the frame
    // remembered from an earlier swap stays in use.
    if (const display::Clip* old = picture_->findClip("back"))
        inheritedFrame_ = old->currentFrame();
    canBackImageChange(name);
    display::Clip* back = picture_->findClip("back");
    if (!back)
        return;
    // With 9 remembered, a `back` of 12 frames plays on from 10, while one of 9 frames or fewer
    // starts again at 1.
    if (playOn)
        back->gotoAndPlay(inheritedFrame_ < back->totalFrames() ? inheritedFrame_ + 1 : 1);
    else
        back->gotoAndStop(inheritedFrame_);
}

void BackgroundController::canBackImageChange(const std::string& name) {
    if (!name.empty())
        showPicture(library_.make(name));
}

void BackgroundController::preparePicture(const std::string& name) {
    if (name.empty())
        return;
    // An earlier pending picture may already hang underneath the layer, so it is taken out rather
    // than just overwritten.
    dropPending();
    pending_ = library_.make(name);
}

void BackgroundController::prepareUnderneath(const std::string& name) {
    if (name.empty())
        return;
    preparePicture(name);
    // Index 0 lies below the `image` layer, so the new picture stays covered until that layer
    // fades.
    backgroundAnime.addChildAt(pending_, 0);
}

void BackgroundController::dropPending() {
    if (const display::ClipPtr dropped = std::exchange(pending_, nullptr))
        dropped->removeFromParent();
}

void BackgroundController::showPending() {
    // Emptying `pending_` here keeps a later `dropPending` from removing the picture that is now
    // showing.
    if (pending_)
        showPicture(std::exchange(pending_, nullptr));
}

void BackgroundController::showPicture(display::ClipPtr picture) {
    // `lime_` was built on a clip inside the old picture, so it goes before `picture_` lets that
    // picture go.
    lime_.reset();
    picture_ = std::move(picture);
    toolkit::KUtil::showOnly(layer_, picture_);
    foreSet();
    if (display::Clip* lime = picture_->findClip("lime"))
        lime_.emplace(*lime);
}

void BackgroundController::foreSet() {
    foregroundAnime.removeChildren();
    if (display::Node* fore = picture_->find("fore"))
        foregroundAnime.addChild(*fore);
}

void BackgroundController::foreVis(bool visible) {
    foregroundAnime.setVisible(visible);
}

// The callback does not hang on `work_`: a new keyword leaves it running, and only `dropWork`
// cancels it. `playBackgroundFrame` shares the same countdown.
void BackgroundController::changeBackgroundFrame(int frame, platform::Callback callback, int delay) {
    picture_->gotoAndStop(frame);
    delay_.start(delay + 1, std::move(callback));
}

void BackgroundController::playBackgroundFrame(int frame, platform::Callback callback, int delay) {
    picture_->gotoAndPlay(frame);
    delay_.start(delay + 1, std::move(callback));
}

void BackgroundController::talkSet(bool isPlayer, const std::string& text, int heroineNo) {
    if (lime_)
        lime_->onTalk(isPlayer, text, heroineNo);
}

void BackgroundController::stampSet(int frame, int heroineNo) {
    if (lime_)
        lime_->onStampPhoto(frame, heroineNo);
}

void BackgroundController::startScroll() {
    display::Node* first = picture_->find("loop1");
    display::Node* second = picture_->find("loop2");
    // Shared pointers keep both strips alive for `stepScroll`, even if the picture is replaced
    // while the scroll runs.
    if (first && second)
        strips_ = {first->shared_from_this(), second->shared_from_this()};
}

void BackgroundController::stepScroll() {
    if (!strips_)
        return;
    // Both strips move before either wraps, so the one that wraps lands exactly at the other's new
    // right edge. With strips 320 wide at 0 and 320, the 160th step brings them to -320 and 0, and
    // the first jumps to 320.
    const auto& [first, second] = *strips_;
    first->setX(first->x() - LOOP_SPEED);
    second->setX(second->x() - LOOP_SPEED);
    if (first->x() <= LOOP_POS_MIN)
        first->setX(second->x() + second->width());
    else if (second->x() <= LOOP_POS_MIN)
        second->setX(first->x() + first->width());
}

void BackgroundController::resetAnime() {
    dropWork();
    fadeCon->reset();
}

void BackgroundController::setRollbackInfo() {
    dropWork();
    fadeCon->setBlackFade();
}

// The guards and `finishFunc` go first, so nothing that is stopped afterwards can report. The
// picture that is showing stays, with its foreground and chat screen.
void BackgroundController::dropWork() {
    work_.renew();
    finishFunc.reset();
    animeCon_.stopAnimation();
    delay_.cancel();
    strips_.reset();
    dropPending();
}

} // namespace stage
