/*
 * Works out which picture a slot shows and sets up the scene from which the rehearsal starts.
 */
#include "screenplay/Scene.h"

#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "stage/CharacterController.h"

namespace screenplay {

std::string specialPicture(int number) {
    return "SPChara" + std::to_string(number);
}

std::string Figure::picture() const {
    // The gag covers the extra: gag 4 with extra 7 gives "SPChara4", and with both 0 the figure's
    // own picture comes back.
    return hasSpecial() ? specialPicture(gag ? gag : extra) : own;
}

Scene Scene::atStart(int stageNo) {
    Scene scene;
    const auto cast = stage::startingCast(script::Pro::STAGE_FASHION.at(stageNo), stageNo);
    // Slots count from 1, but `cast` from 0.
    for (int slot = 1; slot <= script::CHARACTER_SLOTS; ++slot)
        scene.figure(slot) = {.own = cast[slot - 1], .placed = slot <= HEROINE_SLOT};
    scene.background = "Stage" + std::to_string(stageNo) + "Back";
    scene.music = sound::SoundMaster::getBgmName(stageNo);
    return scene;
}

} // namespace screenplay
