#include "app/Scenes.h"

#include "frame/SceneController.h"

namespace app {

namespace {

template <class Scene>
void add(frame::Services& services, frame::SceneId id) {
    services.sceneController.registScence(id, [&services] { return std::make_unique<Scene>(services); });
}

} // namespace

void registerScenes([[maybe_unused]] frame::Services& services) {}

} // namespace app
