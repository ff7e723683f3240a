#pragma once

#include "display/Clip.h"

#include <initializer_list>
#include <string_view>

namespace screens {

// What the title, stage select and the collection have in common.

inline constexpr std::string_view MENU_BGM = "bgm2";

// The frames of a stage's picture and of its title.
inline constexpr int OPEN_FRAME = 1;
inline constexpr int LOCKED_FRAME = 2;

/// Moves named children down by `distance`; a negative one lifts them.
void moveDown(const display::Clip& scene, std::initializer_list<std::string_view> children, double distance);

/// Shows each of a scene's page arrows only if there is a page on its side.
void showArrows(const display::Clip& scene, int page, int lastPage);

display::ClipPtr makeStageTitle(display::ClipLibrary& library, int stageNo);

} // namespace screens
