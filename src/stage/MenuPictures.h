#pragma once

#include "display/Clip.h"

namespace stage {

// The pictures that each stage supplies for the menus. A general one stands in for any that is not drawn.

/// The picture of an ending, scaled to `width`, with its top left corner on the origin.
display::ClipPtr makeEndImage(display::ClipLibrary& library, int stageNo, int endNo, double width);
/// A stage's frame of the stage-select film: frame 1 open, frame 2 locked.
display::ClipPtr makeStageImage(display::ClipLibrary& library, int stageNo);
/// The collection's backdrop for a stage; stage 0 stands for one that is not open.
display::ClipPtr makeCollectBack(display::ClipLibrary& library, int stageNo);

/// Makes `picture` the only child of `holder`.
void showOnly(display::Clip& holder, display::NodePtr picture);

} // namespace stage
