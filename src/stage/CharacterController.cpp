/*
 * Turns the effect rows of a talk into changes on four character slots. `setCharaEffects` applies
 * the rows in order; most take effect at once, while moves, bobbing and the one watched animation
 * go on in `play_loop`, once a frame. A waiting row hides and pauses the talk window until an
 * animation or a move ends. Logs hold names and frames instead of clips, and `setEffectLog`
 * rebuilds the slots from them for a rollback or a skip. `talkTextManager` and `effectMC` start as
 * null and must be set before rows are applied or a log is restored.
 */
#include "stage/CharacterController.h"

#include "display/ClipLibrary.h"
#include "frame/Services.h"
#include "script/Pro.h"
#include "stage/TalkTextManager.h"
#include "toolkit/KUtil.h"

#include <algorithm>

namespace stage {

namespace {

using script::CharaAttr;

// Slot numbers count from 1, as in the rows; `slotAt` subtracts 1 to index `slots_`.
constexpr int PLAYER = 1;
constexpr int HEROINE = 2;
constexpr int LAST_SLOT_WITH_CLOTHES = 3;

constexpr int THINKING_FRAME = 4;
constexpr int COMPOSED_THINKING_FRAME = 27;
/// In place of a label, sends a slot back to its home frame.
constexpr std::string_view HOME_LABEL = "defaultC";

// Lengths of a move, counted in calls of `play_loop`.
constexpr int QUICK_MOVE_FRAMES = 6;
constexpr int MOVE_FRAMES = 24;
constexpr int SLOW_MOVE_FRAMES = 48;

// Added to `y` on each step: 24 steps of 0.25 make a swing of 6.
constexpr double SWIM_SPEED = 0.25;
constexpr int SWIM_FRAMES = 24; ///< Each way.

std::string heroineName(int heroineNo) {
    return "Chara2_" + std::to_string(heroineNo);
}

/// The cell holds a frame number or a label.
void stopAt(display::Clip& clip, const script::Cell& frame) {
    if (frame.isText() && !frame.empty())
        clip.gotoAndStop(frame.text());
    else
        clip.gotoAndStop(frame.toInt());
}

} // namespace

// A value without a case of its own gets the ordinary outfit.
std::string costumeName(int fashion) {
    switch (fashion) {
    case script::Pro::FASHION_FES:
        return "Chara1Fes";
    case script::Pro::FASHION_MIZUGI:
        return "Chara1Swim";
    case script::Pro::FASHION_HOSPITAL:
        return "Chara1Hosp";
    default:
        return "Chara1";
    }
}

std::array<std::string, script::CHARACTER_SLOTS> startingCast(int fashion, int stageNo) {
    // These two stages have no heroine of their own; their story brings one in.
    const bool borrowsHeroine = stageNo == 11 || stageNo == 14;
    // Entry 0 belongs to slot 1. Stage 7 gives the player, `Chara2_7`, `Chara2_6` and `Chara3`.
    // Stage 11 puts the player's own costume into slot 2 as well, so that the slot has a picture
    // until the story fills it.
    return {costumeName(fashion), borrowsHeroine ? costumeName(fashion) : heroineName(stageNo),
            stageNo == 7 ? heroineName(6) : "Chara3", stageNo == 13 ? heroineName(5) : "Chara3"};
}

CharacterController::CharacterController(frame::Services& services, const Slots& slots, int fashion,
                                         int stageNo)
    : services_(services), front_(slots[PLAYER]) {
    const auto cast = startingCast(fashion, stageNo);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // The clip has to be set first, because `showPicture` puts the picture inside it.
        slots_[i].clip = slots[i + 1];
        showPicture(slots_[i], cast[i]);
    }
    // Taken once the whole cast stands. This is the state that `reset` returns to.
    start_ = getEffectLogArray();
}

void CharacterController::play_loop() {
    stepMove();
    stepSwim();
    if (charaAnime_)
        charaAnime_->play_loop();
}

// Effect rows.

void CharacterController::setCharaEffects(const std::string& talkName, int stageNo) {
    for (const script::EffectRow& row : services_.pro.stage(stageNo).effects(talkName))
        apply(row);
    // Set only after the last row, so that all moves of one talk start together. If this talk has
    // no move, one that is still running simply goes on.
    moving_ = !moves_.empty();
}

void CharacterController::apply(const script::EffectRow& row) {
    using enum script::CharacterClass;
    // A slot number in most rows. For `SP_FOREGROUND_CHARA` it picks a character inside the
    // player's special picture instead.
    const int number = row[CharaAttr::CHARA_NO].toInt();
    const script::Cell& attr = row[CharaAttr::ATTR];
    const script::Cell& attr2 = row[CharaAttr::ATTR2];

    switch (row.characterClass()) {
    case ANIMATION:
        return animate(number, attr.text(), false);
    case LOOP_ANIMATION:
        return animate(number, attr.text(), true);
    case CHANGE_CHARA:
        slotAt(number).clip->setVisible(true);
        return stopAt(*slotAt(number).picture, attr);
    // Both go the same way, because the direction follows from the start and the goal in the row.
    case MOVE_TO:
    case MOVE_TO_LEFT:
        return addMove(row, MOVE_FRAMES);
    case SLOW_MOVE_TO:
        return addMove(row, SLOW_MOVE_FRAMES);
    case QUICK_MOVE_TO:
        return addMove(row, QUICK_MOVE_FRAMES);
    case UP_DOWN_MOVE:
        return slotAt(number).clip->setY(attr.toNumber());
    case FRONT:
        return setCharaIndex(number);
    case SP_CHARA:
        return setSPCharaImage(number, attr.toInt(), attr2.toInt());
    case SP_FOREGROUND_CHARA:
        return setSPForegroundCharaImage(attr.toInt(), number, attr2.toInt());
    case IN_CHARA:
        return setCloth(number, false);
    case OUT_CHARA:
        return setCloth(number, true);
    case WAIT_ANIMATION:
        // The wait ends with the next animation or move to finish, whichever comes first.
        return setWaiting(true);
    case VISIBLE_CHARA:
        // This row hides the slot. `CHANGE_CHARA` or a special picture brings it back.
        return slotAt(number).clip->setVisible(false);
    case REVERSE: {
        display::Clip& clip = *slotAt(number).clip;
        // A number other than 0 becomes the scale itself; 0 mirrors the present one, so 1 turns
        // into -1 and a second such row turns it back.
        return clip.setScaleX(attr.toNumber() != 0 ? attr.toNumber() : -clip.scaleX());
    }
    case EFFECT:
        return stopAt(*effectMC, attr);
    case RESTORE:
        return setDefaultCharaImage(number);
    case SWIM_ON:
    case SWIM_OFF:
        // Switching off leaves the characters at the height they have reached. `swimCount_` stays
        // too, so switching on again resumes the swing where it stopped.
        swimming_ = row.characterClass() == SWIM_ON;
        return;
    case NONE:
        return;
    }
}

// Animations and the wait for them.

void CharacterController::animate(int slot, const std::string& label, bool loop) {
    display::Clip& clip = *slotAt(slot).clip;
    // Asking again for the loop that already runs on this clip must not restart it, or the motion
    // would jump at each talk that repeats the row.
    const bool loopsAlready =
        charaAnime_ && &charaAnime_->animationMC() == &clip && charaAnime_->loopGetLabel() == label;
    if (loop && loopsAlready) {
        clip.setVisible(true);
        return;
    }

    // Replaces the runner of whichever slot was watched before, together with its `finishFunc`, so
    // the end of that earlier animation is not reported.
    toolkit::AnimationController& runner = charaAnime_.emplace(clip);
    if (label == HOME_LABEL) {
        // Returns before a `finishFunc` is attached, so going home reports nothing.
        runner.stopAnimation();
        return;
    }
    if (loop)
        runner.startLoopAnimation(label);
    else
        runner.startAnimation(label);
    runner.finishFunc = [this] { finishAnimation(); };
}

void CharacterController::charaAnimeStop() {
    if (charaAnime_)
        charaAnime_->loopStop();
}

void CharacterController::thinkingCharaNormal() {
    slotAt(PLAYER).picture->gotoAndStop(THINKING_FRAME);
    charaAnimeStop();
}

void CharacterController::thinkingCharaYoyu() {
    slotAt(PLAYER).picture->gotoAndStop(COMPOSED_THINKING_FRAME);
    charaAnimeStop();
}

void CharacterController::finishAnimation() {
    // The wait is lifted first, so the listener finds the talk window running and may start a new
    // wait of its own.
    setWaiting(false);
    finishFunc();
}

void CharacterController::setWaiting(bool waiting) {
    // Returns only when no wait was on and none is asked for. `finishMove` calls this after every
    // move, and without the test it would show and unpause a talk window that no wait had hidden.
    if (!std::exchange(waiting_, waiting) && !waiting)
        return;
    talkTextManager->setVisibleTalkMC(!waiting);
    talkTextManager->setPause(waiting);
}

// Moving and stacking.

void CharacterController::addMove(const script::EffectRow& row, int frames) {
    // True only for a move from an earlier talk, which jumps to its goal here. Moves of the
    // present talk gather in `moves_` while `moving_` is false.
    if (moving_)
        finishMove();
    const Move move{slotAt(row[CharaAttr::CHARA_NO].toInt()).clip, row[CharaAttr::ATTR].toNumber(),
                    row[CharaAttr::ATTR2].toNumber()};
    move.clip->setX(move.startX);
    moves_.push_back(move);
    // Count and length are shared by all gathered moves, so the last row's length holds for every
    // one of them.
    moveCount_ = 0;
    moveFrames_ = frames;
}

void CharacterController::stepMove() {
    if (!moving_)
        return;
    // The count runs from 0, so a move of 24 frames takes 24 steps and reaches its goal on the
    // 25th call.
    if (moveCount_ >= moveFrames_)
        return finishMove();
    // Computed from the start each time, so no rounding adds up: from 100 to 340 over 24 frames,
    // count 12 gives 220.
    for (const Move& move : moves_)
        move.clip->setX(move.startX + (move.goalX - move.startX) * moveCount_ / moveFrames_);
    ++moveCount_;
}

void CharacterController::finishMove() {
    // `moves_` is emptied as the loop takes it over, and each clip lands exactly on its goal
    // however far it had come.
    for (const Move& move : std::exchange(moves_, {}))
        move.clip->setX(move.goalX);
    moving_ = false;
    setWaiting(false);
}

void CharacterController::stepSwim() {
    if (!swimming_)
        return;
    const double step = swimCount_ < SWIM_FRAMES ? SWIM_SPEED : -SWIM_SPEED;
    // Runs from 0 to 47 and round again. The first 24 steps add 6 to `y` and the next 24 take it
    // away, so a full cycle ends where it began.
    swimCount_ = (swimCount_ + 1) % (2 * SWIM_FRAMES);
    for (const Slot& slot : slots_)
        slot.clip->setY(slot.clip->y() + step);
}

void CharacterController::setCharaIndex(int slot) {
    display::Clip& clip = *slotAt(slot).clip;
    display::Clip& scene = *clip.parent();
    // Takes over the child index of the slot that was in front. That index is looked up in this
    // clip's parent, so all slots must share one parent.
    scene.addChildAt(clip, scene.childIndex(*front_));
    front_ = &clip;
}

void CharacterController::setVisibleCharacters(bool visible) {
    for (const Slot& slot : slots_)
        slot.clip->setVisible(visible);
}

// Pictures.

void CharacterController::showPicture(Slot& slot, const std::string& name) {
    showPicture(slot, services_.library.make(name));
}

void CharacterController::showPicture(Slot& slot, display::ClipPtr picture) {
    slot.picture = std::move(picture);
    toolkit::KUtil::showOnly(slot.clip->clip("charaMC"), slot.picture);
    // Any new picture on the player's slot ends the foreground picture, so callers that want the
    // number kept must set it after this call.
    if (&slot == &slotAt(PLAYER))
        foregroundSPNo_ = 0;
}

void CharacterController::showSpecial(Slot& slot, int spNo) {
    slot.clip->setVisible(true);
    // Stopped so that it keeps its frame while it is off the stage, and stored before
    // `showPicture` overwrites `slot.picture`.
    slot.picture->stop();
    slot.defaultPicture = slot.picture;
    showPicture(slot, "SPChara" + std::to_string(spNo));
}

void CharacterController::setSPCharaImage(int slotNo, int spNo, int startFrame) {
    Slot& slot = slotAt(slotNo);
    if (slot.defaultPicture && slot.spNo == spNo)
        return;
    // Has to be read before the swap, while the old picture is still in the slot.
    const int inherited = inheritedFrame();
    showSpecial(slot, spNo);
    if (startFrame > 0)
        slot.picture->gotoAndPlay(startFrame);
    foregroundSPNo_ = 0;
    inheritFrame(inherited);
}

void CharacterController::setSPForegroundCharaImage(int spNo, int charaNo, int childFrame) {
    Slot& slot = slotAt(PLAYER);
    slot.spNo = spNo;
    const int inherited = inheritedFrame();
    // Several rows can pose one picture. With `spNo` 5, a row for character 1 makes `SPChara5` and
    // sets `chara1`; the next, for character 2, keeps that picture and only sets `chara2`.
    if (foregroundSPNo_ != spNo) {
        showSpecial(slot, spNo);
        // Must come after `showSpecial`, which sets the number to 0 by way of `showPicture`.
        foregroundSPNo_ = spNo;
    }
    if (display::Clip* chara = slot.picture->findClip("chara" + std::to_string(charaNo)))
        chara->gotoAndStop(childFrame);
    inheritFrame(inherited);
}

// An animation called `inherit` runs on unbroken from one picture of the player into the next.

int CharacterController::inheritedFrame() {
    const display::Clip* inherit = slotAt(PLAYER).picture->findClip("inherit");
    // Frames count from 1, so 0 can stand for a picture without `inherit`.
    return inherit ? inherit->currentFrame() : 0;
}

void CharacterController::inheritFrame(int frame) {
    display::Clip* inherit = slotAt(PLAYER).picture->findClip("inherit");
    if (inherit && frame > 0)
        inherit->gotoAndPlay(std::min(frame + 1, inherit->totalFrames()));
}

void CharacterController::setDefaultCharaImage(int slotNo) {
    Slot& slot = slotAt(slotNo);
    if (!slot.defaultPicture)
        return;
    slot.picture->stop();
    // The very clip that was set aside returns, on the frame where it stopped. The exchange
    // empties the record, so a second restore does nothing.
    showPicture(slot, std::exchange(slot.defaultPicture, nullptr));
    slot.spNo = 0;
}

void CharacterController::setCloth(int slot, bool out) {
    // A higher slot is left as it is. Slot 2 gets `CharaOut2` or `Chara2`.
    if (slot <= LAST_SLOT_WITH_CLOTHES)
        showPicture(slotAt(slot), (out ? "CharaOut" : "Chara") + std::to_string(slot));
}

void CharacterController::kanojoReLoad(int heroineNo) {
    showPicture(slotAt(HEROINE), heroineName(heroineNo));
}

void CharacterController::oreReLoad(int fashion) {
    showPicture(slotAt(PLAYER), costumeName(fashion));
}

// Going back.

void CharacterController::resetData() {
    waiting_ = false;
    moving_ = false;
    // Dropped without going to their goals, unlike in `finishMove`. The clips stay where they are
    // until `setEffectLog` places them.
    moves_.clear();
    talkTextManager->setPause(false);
}

void CharacterController::reset() {
    CharaEffectLog log = start_;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        log.slots[i].visible &= slots_[i].clip->visible();
    setEffectLog(log);
    // The heights are back at their starting values, so the swing has to begin anew as well.
    swimCount_ = 0;
    charaAnime_.reset();
    finishFunc.reset();
}

CharaEffectLog CharacterController::getEffectLogArray() const {
    CharaEffectLog log{.foregroundSPNo = foregroundSPNo_};
    std::ranges::transform(slots_, log.slots.begin(), [](const Slot& slot) {
        return CharaLog{.position = slot.clip->position(),
                        .animeFrame = slot.clip->currentFrame(),
                        .images = slot.picture->className(),
                        .frame = slot.picture->currentFrame(),
                        .visible = slot.clip->visible(),
                        .direction = slot.clip->scaleX(),
                        .defaultImages = slot.defaultPicture ? slot.defaultPicture->className() : "",
                        .defaultFrame = slot.defaultPicture ? slot.defaultPicture->currentFrame() : 1,
                        .spNo = slot.spNo};
    });
    return log;
}

void CharacterController::setEffectLog(const CharaEffectLog& log) {
    resetData();
    // The log holds neither bobbing, effect nor stacking order, so these go to fixed values: off,
    // frame 1 and the player in front.
    swimming_ = false;
    charaAnimeStop();
    effectMC->gotoAndStop(1);
    setCharaIndex(PLAYER);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        restore(slots_[i], log.slots[i]);
    // Comes last, because `restore` may show a new picture on the player's slot, which sets this
    // number to 0.
    foregroundSPNo_ = log.foregroundSPNo;
}

void CharacterController::restore(Slot& slot, const CharaLog& log) {
    slot.clip->setPosition(log.position.x, log.position.y);
    slot.clip->gotoAndStop(log.animeFrame);
    slot.clip->setVisible(log.visible);
    slot.clip->setScaleX(log.direction);

    // A picture of the right name is kept and only sent to its frame; another one is made anew by
    // name.
    if (slot.picture->className() != log.images)
        showPicture(slot, log.images);
    slot.picture->gotoAndStop(log.frame);

    slot.spNo = log.spNo;
    // Made anew rather than kept, then parked on its logged frame so that a later `RESTORE` row
    // finds it ready.
    slot.defaultPicture = log.defaultImages.empty() ? nullptr : services_.library.make(log.defaultImages);
    if (slot.defaultPicture)
        slot.defaultPicture->gotoAndStop(log.defaultFrame);
}

} // namespace stage
