#pragma once

#include "display/Clip.h"

#include <string_view>

namespace save {
class MyFileManager;
}

namespace screens {

// What the title, stage select and the collection have in common.

inline constexpr std::string_view MENU_BGM = "bgm2";

// The frames of a stage's picture and of its title.
inline constexpr int OPEN_FRAME = 1;
inline constexpr int LOCKED_FRAME = 2;

/// Whether the player may enter a stage, and so may see its name and pictures.
bool isStageOpen(save::MyFileManager& progress, int stageNo);

display::ClipPtr makeStageTitle(display::ClipLibrary& library, int stageNo);

/// Shows each of a scene's page arrows only if there is a page on its side.
void showArrows(const display::Clip& scene, int page, int lastPage);

} // namespace screens
