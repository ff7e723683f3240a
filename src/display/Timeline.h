#pragma once

#include "display/Transform.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// A clip's frames and their labels.
struct Timeline {
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;

    std::optional<int> findLabel(std::string_view label) const;
    /// The frame that a number, a label, "last" or "label+3" names. Throws `Error` for anything else.
    int frameOf(std::string_view word) const;
    /// One flag for each frame from index 1, for a list such as "1, 4-6, open-".
    std::vector<bool> framesOf(std::string_view list) const;
};

/// Sets one property from a word such as "x=40" or "tint=#000:0.5". False if the name is no property.
bool setPoseProperty(Pose& pose, std::string_view name, std::string_view value);

/// The keyframes of one child.
class Animation {
public:
    Animation() = default;
    /// Reads keys as docs/clips.md gives them. Properties that no key sets keep their value in `base`.
    Animation(std::string_view keys, const Pose& base, const Timeline& timeline);

    bool empty() const { return keys_.empty(); }
    /// True if a key sends the child to a frame.
    bool holdsFrames() const { return heldFrameAt(std::numeric_limits<int>::max()) != nullptr; }
    /// Makes everything happen that many frames later.
    void delay(int frames);

    Pose poseAt(int frame) const;
    /// The frame or label on which the child is held at that time; null if no key has said so yet.
    const std::string* heldFrameAt(int frame) const;

private:
    using Easing = double (*)(double);
    struct Key {
        int frame = 1;
        Easing easing = nullptr;
        Pose pose;
        std::string heldFrame;
    };

    std::vector<Key> keys_;
};

} // namespace display
