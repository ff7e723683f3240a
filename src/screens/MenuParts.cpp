/*
 * Holds the rules that the menu screens share for open stages, page arrows and title clips.
 */
#include "screens/MenuParts.h"

#include "display/ClipLibrary.h"
#include "save/MyFileManager.h"

#include <string>

namespace screens {

bool isStageOpen(save::MyFileManager& progress, int stageNo) {
    return progress.getStagesStatus(stageNo) != save::StageStatus::NOT_ENTER;
}

void showArrows(const display::Clip& scene, int page, int lastPage) {
    // Pages count from 1: page 1 hides the left arrow, `lastPage` the right one.
    scene.node("leftArrow").setVisible(page > 1);
    scene.node("rightArrow").setVisible(page < lastPage);
}

display::ClipPtr makeStageTitle(display::ClipLibrary& library, int stageNo) {
    return library.make("StageTitle" + std::to_string(stageNo));
}

} // namespace screens
