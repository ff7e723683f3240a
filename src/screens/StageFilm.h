#pragma once

#include "display/Clip.h"
#include "frame/Services.h"
#include "platform/Callback.h"
#include "toolkit/MoveAnimation.h"

#include <vector>

namespace screens {

/// The two strips of stage select, one of pictures with their marks and one of titles. Each has two slots, of
/// which the screen shows one; a slide runs from the one to the other.
class StageFilm {
public:
    enum class Slot { CURRENT_STAGE, NEXT_STAGE };

    StageFilm(frame::Services& services, const display::Clip& scene);

    /// Shows a stage at once.
    void show(int stageNo);
    /// Slides from a stage to its neighbour, and then calls `arrived`.
    void slide(int fromStageNo, int toStageNo, platform::Callback arrived);
    bool isSliding() const { return imageMover_.isAnimation(); }
    void play_loop();

    /// Keeps the title of the stage that is shown, or arriving, secret.
    void hideTitle();
    /// Puts the reveal of that title in its place, and answers the clip for the caller to play.
    display::Clip& makeReveal();
    /// Plays the stamps that the stage shown has earned. Answers the one to wait for; null if there is none.
    display::Clip* playStamps();

private:
    /// Made when first shown, so that the screen need not read every stage's picture before it can open.
    display::Clip& stageImage(int stageNo);
    display::Clip& stageTitle(int stageNo);
    display::Clip& imageSlot(Slot slot) const;
    display::Clip& titleSlot(Slot slot) const;
    void setStageImage(Slot slot, int stageNo);
    void setStageNo(Slot slot, int stageNo);

    frame::Services& services_;
    display::Clip& images_;
    display::Clip& titles_;
    toolkit::MoveAnimation imageMover_;
    toolkit::MoveAnimation titleMover_;
    /// Made once and moved between the slots. Stage 1 comes first.
    std::vector<display::ClipPtr> stageImages_;
    std::vector<display::ClipPtr> titleImages_;
    display::Point normalMarkPlace_;
    display::Point secretMarkPlace_;
    /// The stage that is shown or arriving, and its slot.
    int stageNo_ = 1;
    Slot slot_ = Slot::CURRENT_STAGE;
};

} // namespace screens
