#pragma once

#include "display/Action.h"
#include "display/TextStyle.h"
#include "display/Timeline.h"

#include <map>
#include <memory>
#include <variant>

namespace display {

class Image;
struct ClipDefinition;

/// One child of a clip as the compiler leaves it: variables filled in, copies written out.
struct ChildDefinition {
    /// Another clip, compiled when it is first shown. `variables` is JSON.
    struct Reference {
        std::string name;
        std::string variables;
        std::string onlyLook; ///< The frame or label that it never leaves; empty if it may.
    };
    struct Rectangle {
        Rect area;
        Color color = 0;
        double opacity = 0;
    };
    struct Text {
        TextStyle style;
        std::string content;
        bool html = false;
    };
    using Group = std::shared_ptr<const ClipDefinition>;
    using Art = std::shared_ptr<const Image>;

    bool shownOn(int frame) const { return frames.empty() || frames[frame]; }

    std::variant<Reference, Rectangle, Group, Art, std::shared_ptr<const Text>> content;
    std::string name;
    Pose pose;
    Point pivot;
    Animation animation;
    std::vector<bool> frames; ///< The frames that show it, from index 1; empty for all.
    std::string heldFrame;
    std::string startFrame;
    int startOffset = 0;
    std::shared_ptr<const ChildDefinition> maskShape;
    std::string maskName;
    std::optional<Touch> touch;
    bool hidden = false;
    bool still = false;
    bool permanent = false; ///< It has a name, or holds something that has, so it exists on every frame.
    bool changes = false;   ///< It does not look the same on every frame of the timeline.
};

/// What all clips made by one name, with the same variables, share.
struct ClipDefinition {
    std::string className; ///< Empty for a group written in place.
    std::string origin;    ///< The file and the clip it was written in, for messages.
    Timeline timeline;
    bool followsParent = false; ///< A group whose children move on the enclosing timeline.
    std::vector<ChildDefinition> children;
    std::map<int, std::vector<Action>> scripts;
    std::string hitArea;
};

} // namespace display
