#include "screens/MenuParts.h"

#include "display/ClipLibrary.h"

#include <string>

namespace screens {

void moveDown(const display::Clip& scene, std::initializer_list<std::string_view> children, double distance) {
    for (const std::string_view name : children) {
        display::Node& child = scene.node(name);
        child.setY(child.y() + distance);
    }
}

void showArrows(const display::Clip& scene, int page, int lastPage) {
    scene.node("leftArrow").setVisible(page > 1);
    scene.node("rightArrow").setVisible(page < lastPage);
}

display::ClipPtr makeStageTitle(display::ClipLibrary& library, int stageNo) {
    return library.make("StageTitle" + std::to_string(stageNo));
}

} // namespace screens
