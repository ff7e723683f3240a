/*
 * Slides between stages by moving two strips together, one of pictures and one of titles. A slide
 * puts the lower stage number in the first slot and the higher in the second, so its direction
 * lies in the start and goal positions alone. `stageNo_` and `slot_` name the target as soon as a
 * slide begins, and the title and stamp methods work on them. Clips are made on first use and kept
 * in vectors indexed by stage number minus one.
 */
#include "screens/StageFilm.h"

#include "display/ClipLibrary.h"
#include "save/MyFileManager.h"
#include "screens/MenuParts.h"
#include "script/Pro.h"
#include "toolkit/KUtil.h"

#include <algorithm>

namespace screens {
namespace {

using save::StageStatus;
using script::Pro;

// Where a strip stands to show each of its slots.
constexpr double CURRENT_SLOT_X = 1120;
constexpr double NEXT_SLOT_X = -1120;
constexpr int SLIDE_FRAMES = 18;

// A mark's last frame is its empty place.
constexpr int EARNED_FRAME = 1;
constexpr int STAMPING_FRAME = 2;

void setMark(display::Clip& mark, bool shown, bool earned) {
    mark.setVisible(shown);
    mark.gotoAndStop(earned ? EARNED_FRAME : mark.totalFrames());
}

} // namespace

// The places of the marks are read from the first slot here, before `setStageImage` moves any
// secret mark.
StageFilm::StageFilm(frame::Services& services, const display::Clip& scene)
    : services_(services), images_(scene.clip("stageImageAnime.images")),
      titles_(scene.clip("stageNameAnime.titles")), imageMover_(images_), titleMover_(titles_),
      stageImages_(Pro::MAX_STAGE_COUNT), titleImages_(Pro::MAX_STAGE_COUNT),
      normalMarkPlace_(imageSlot(Slot::CURRENT_STAGE).node("normalMark").position()),
      secretMarkPlace_(imageSlot(Slot::CURRENT_STAGE).node("secretMark").position()) {}

void StageFilm::show(int stageNo) {
    stageNo_ = stageNo;
    slot_ = Slot::CURRENT_STAGE;
    setStageImage(slot_, stageNo);
    setStageNo(slot_, stageNo);
    images_.setX(CURRENT_SLOT_X);
    titles_.setX(CURRENT_SLOT_X);
}

void StageFilm::slide(int fromStageNo, int toStageNo, platform::Callback arrived) {
    const bool forward = toStageNo > fromStageNo;
    stageNo_ = toStageNo;
    slot_ = forward ? Slot::NEXT_STAGE : Slot::CURRENT_STAGE;

    // From 5 to 6, the strips run from 1120 to -1120; from 6 to 5 the slots hold the same stages
    // and the strips run back. `std::minmax` gives references to the two parameters, which last as
    // long as the method.
    const auto [earlier, later] = std::minmax(fromStageNo, toStageNo);
    setStageNo(Slot::CURRENT_STAGE, earlier);
    setStageNo(Slot::NEXT_STAGE, later);
    setStageImage(Slot::CURRENT_STAGE, earlier);
    setStageImage(Slot::NEXT_STAGE, later);

    const double startX = forward ? CURRENT_SLOT_X : NEXT_SLOT_X;
    const double goalX = forward ? NEXT_SLOT_X : CURRENT_SLOT_X;
    imageMover_.moveToX(startX, goalX, SLIDE_FRAMES);
    titleMover_.moveToX(startX, goalX, SLIDE_FRAMES);
    imageMover_.finishFunc = std::move(arrived);
}

void StageFilm::play_loop() {
    // Titles first: a slide that the pictures' arrival starts then moves both strips from the same frame on.
    titleMover_.play_loop();
    imageMover_.play_loop();
}

// Overrides the frame that `slide` chose for a stage that is already open.
void StageFilm::hideTitle() {
    stageTitle(stageNo_).gotoAndStop(LOCKED_FRAME);
}

display::Clip& StageFilm::makeReveal() {
    const display::ClipPtr reveal = services_.library.make("NewStageNameAnime");
    // A second title clip is made for the reveal, so the one kept in `titleImages_` is not moved
    // into it.
    reveal->clip("image").addChild(makeStageTitle(services_.library, stageNo_));
    toolkit::KUtil::showOnly(titleSlot(slot_), reveal);
    return *reveal;
}

// Skips a mark that is hidden or not on the earned frame. If both play, the answer is
// `normalMark`, the later in the list.
display::Clip* StageFilm::playStamps() {
    display::Clip* last = nullptr;
    for (const char* name : {"clearMark", "normalMark"}) {
        display::Clip& mark = imageSlot(slot_).clip(name);
        if (mark.visible() && mark.currentFrame() == EARNED_FRAME) {
            mark.gotoAndPlay(STAMPING_FRAME);
            last = &mark;
        }
    }
    return last;
}

// Stage numbers must run from 1 to MAX_STAGE_COUNT, since the index is not checked: stage 1 is
// entry 0.
display::Clip& StageFilm::stageImage(int stageNo) {
    display::ClipPtr& picture = stageImages_[stageNo - 1];
    if (!picture)
        picture = services_.library.make("StageImage" + std::to_string(stageNo));
    return *picture;
}

display::Clip& StageFilm::stageTitle(int stageNo) {
    display::ClipPtr& title = titleImages_[stageNo - 1];
    if (!title)
        title = makeStageTitle(services_.library, stageNo);
    return *title;
}

display::Clip& StageFilm::imageSlot(Slot slot) const {
    return images_.clip(slot == Slot::CURRENT_STAGE ? "currentStageImage" : "nextStageImage");
}

display::Clip& StageFilm::titleSlot(Slot slot) const {
    return titles_.clip(slot == Slot::CURRENT_STAGE ? "currentStageTitle" : "nextStageTitle");
}

void StageFilm::setStageImage(Slot slot, int stageNo) {
    save::MyFileManager& progress = services_.myFileManager;
    const bool isOpen = isStageOpen(progress, stageNo);
    const bool hasNormal = !Pro::lists(Pro::NON_NORMAL, stageNo);
    const bool hasSecret = Pro::lists(Pro::HAVE_SECRET_CLEAR_STAGES, stageNo);

    const display::Clip& page = imageSlot(slot);
    // This call fills the vector entry that the next line passes on, so it must come first.
    display::Clip& picture = stageImage(stageNo);
    toolkit::KUtil::showOnly(page.clip("image"), stageImages_[stageNo - 1]);
    picture.gotoAndStop(isOpen ? OPEN_FRAME : LOCKED_FRAME);

    setMark(page.clip("clearMark"), isOpen, progress.getStagesStatus(stageNo) == StageStatus::CLEAR);
    setMark(page.clip("normalMark"), isOpen && hasNormal, progress.getNormalClears(stageNo));
    setMark(page.clip("secretMark"), isOpen && hasSecret, progress.getSecretClears(stageNo));
    // A stage without a normal mark shows its secret mark in that place. The position is set on
    // every call, as a slot is reused for other stages.
    const display::Point secretPlace = hasNormal ? secretMarkPlace_ : normalMarkPlace_;
    page.node("secretMark").setPosition(secretPlace.x, secretPlace.y);
}

void StageFilm::setStageNo(Slot slot, int stageNo) {
    display::Clip& title = stageTitle(stageNo);
    toolkit::KUtil::showOnly(titleSlot(slot), titleImages_[stageNo - 1]);
    title.gotoAndStop(isStageOpen(services_.myFileManager, stageNo) ? OPEN_FRAME : LOCKED_FRAME);
}

} // namespace screens
