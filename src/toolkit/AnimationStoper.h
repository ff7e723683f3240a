#pragma once

#include "display/Clip.h"

#include <vector>

namespace toolkit {

/// Pauses the playing clips below a clip, and later restarts exactly those.
class AnimationStoper {
public:
    /// A depth that covers any subtree.
    static constexpr int ALL_LEVELS = 99;

    /// Depth 0 covers the children, 1 the grandchildren too, and so on. Calls add up until `goPlay`.
    void goStop(const display::Clip& parent, int maxShindo);
    void goPlay();

private:
    std::vector<std::weak_ptr<display::Clip>> stopped_;
};

} // namespace toolkit
