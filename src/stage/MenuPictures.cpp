/*
 * Picks library clips by names built from the stage and ending numbers, falls back on a blank or
 * general clip when the library has none of that name, and swaps a picture into its holder.
 */
#include "stage/MenuPictures.h"

#include "display/ClipLibrary.h"

#include <string>

namespace stage {
namespace {

// The width at which an ending's picture has scale 1; a caller that asks for 320 gets 320 / 640 =
// 0.5.
constexpr double END_IMAGE_WIDTH = 640;

display::ClipPtr makeOr(display::ClipLibrary& library, const std::string& name, const std::string& standIn) {
    return library.make(library.has(name) ? name : standIn);
}

} // namespace

display::ClipPtr makeEndImage(display::ClipLibrary& library, int stageNo, int endNo, double width) {
    // Stage 3 with ending 2 gives EndImage3_2.
    const std::string name = "EndImage" + std::to_string(stageNo) + "_" + std::to_string(endNo);
    display::ClipPtr picture = makeOr(library, name, "EndImageBlank");
    // Not setWidth: the bounds include all that the picture's mask cuts away.
    picture->setScale(width / END_IMAGE_WIDTH);
    return picture;
}

display::ClipPtr makeStageImage(display::ClipLibrary& library, int stageNo) {
    return makeOr(library, "StageImage" + std::to_string(stageNo), "StageImageBlank");
}

display::ClipPtr makeCollectBack(display::ClipLibrary& library, int stageNo) {
    return makeOr(library, "CollectBack" + std::to_string(stageNo), "CollectBack0");
}

void showOnly(display::Clip& holder, display::NodePtr picture) {
    holder.removeChildren();
    holder.addChild(std::move(picture));
}

} // namespace stage
