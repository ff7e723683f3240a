/*
 * Searches the tree depth first and remembers each clip that it stops by weak pointer, so a clip
 * destroyed during the pause is skipped on restart.
 */
#include "toolkit/AnimationStoper.h"

#include <utility>

namespace toolkit {

void AnimationStoper::goStop(const display::Clip& parent, int maxShindo) {
    if (maxShindo < 0)
        return;
    for (const auto& child : parent.children()) {
        display::Clip* clip = child->asClip();
        if (!clip)
            continue;
        // Clips already at rest are not recorded, but their children are still searched.
        if (clip->isPlaying()) {
            clip->stop();
            stopped_.push_back(clip->shared());
        }
        goStop(*clip, maxShindo - 1);
    }
}

void AnimationStoper::goPlay() {
    for (const auto& stopped : std::exchange(stopped_, {}))
        if (const auto clip = stopped.lock())
            clip->play();
}

} // namespace toolkit
