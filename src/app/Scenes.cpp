/*
 * Registers a factory for each scene with the scene controller, so that a scene is built only when
 * its factory is called.
 */
#include "app/Scenes.h"

#include "frame/SceneController.h"
#include "screens/CollectionScene.h"
#include "screens/PomriScene.h"
#include "screens/StageSelectScene.h"
#include "screens/TitleScene.h"

namespace app {

namespace {

// The factory keeps a reference to `services`, which must therefore outlive every call that the
// controller makes to it.
template <class Scene>
void add(frame::Services& services, frame::SceneId id) {
    services.sceneController.registScence(id, [&services] { return std::make_unique<Scene>(services); });
}

} // namespace

void registerScenes(frame::Services& services) {
    add<screens::TitleScene>(services, frame::SceneId::TitleScene);
    add<screens::PomriScene>(services, frame::SceneId::PomriScene);
    add<screens::StageSelectScene>(services, frame::SceneId::StageSelectScene);
    add<screens::CollectionScene>(services, frame::SceneId::CollectionScene);
}

} // namespace app
