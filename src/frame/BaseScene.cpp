/*
 * Ties a clip to its scene for as long as the scene lives, and runs play_loop on each frame while
 * it is attached to the loop.
 */
#include "frame/BaseScene.h"

#include "display/ClipLibrary.h"
#include "platform/Platform.h"

namespace frame {

BaseScene::BaseScene(Services& services, std::string_view clipName)
    : services_(services), view_(services.library.make(clipName)) {
    view_->binding = static_cast<toolkit::IFScene*>(this);
}

BaseScene::~BaseScene() {
    // Cleared so that the clip keeps no pointer to a scene that is gone.
    view_->binding.reset();
    view_->removeFromParent();
}

void BaseScene::_start() {
    attachPlayLoop();
}

void BaseScene::_chudan() {
    detachPlayLoop();
    animStoper_.goStop(*view_, 1);
}

void BaseScene::_active() {
    attachPlayLoop();
    animStoper_.goPlay();
}

void BaseScene::attachPlayLoop() {
    if (!playLoop_.active())
        playLoop_ = services_.platform.loop().frame.connect([this] { play_loop(); });
}

} // namespace frame
