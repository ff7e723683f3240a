#pragma once

#include "display/Node.h"

#include <optional>
#include <string_view>
#include <vector>

namespace display {

class ClipLibrary;
class TextField;
struct Action;
struct ChildDefinition;
struct ClipDefinition;

/// A container with a timeline. Frames count from 1; entering one poses the children and runs the frame's
/// script. Clips come from the `ClipLibrary`, or empty from `create`. docs/clips.md has the rules.
class Clip final : public Node {
public:
    /// An empty container of one frame.
    static ClipPtr create(std::string name = {});
    ~Clip() override;

    using Node::asClip;
    Clip* asClip() override { return this; }
    ClipPtr shared() { return std::static_pointer_cast<Clip>(shared_from_this()); }
    /// The name it was made by; empty for a group written in place and for `create`.
    const std::string& className() const;

    // Named children. A path is names joined by dots ("buttons.retryAnime.retryButton"). A name stays valid
    // whatever the frame, and after code has moved or removed the child. The first three throw `Error` when
    // there is no such child of that kind; the `find` forms answer null.

    Node& node(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    TextField& text(std::string_view path) const;
    Node* find(std::string_view path) const;
    Clip* findClip(std::string_view path) const;
    TextField* findText(std::string_view path) const;

    // Children, from back to front. Adding takes a node from wherever it was.

    const std::vector<NodePtr>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// −1 for a node that is not a child.
    int childIndex(const Node& child) const;
    void addChild(NodePtr child);
    void addChild(Node& child) { addChild(child.shared_from_this()); }
    /// Removes, then inserts; an index out of range goes to the nearest end.
    void addChildAt(NodePtr child, int index);
    void addChildAt(Node& child, int index) { addChildAt(child.shared_from_this(), index); }
    /// Does nothing for a node that is not a child.
    void removeChild(Node& child);
    void removeChildren();

    // The timeline. A frame number out of range goes to the nearest frame; an unknown label throws `Error`.

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// A clip of one frame never plays.
    bool isPlaying() const { return playing_; }
    std::optional<int> findLabel(std::string_view label) const;
    /// The labels with their frames, in frame order.
    std::vector<std::pair<std::string, int>> labels() const;

    void play();
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    /// A label may also be "last", or a frame number in digits.
    void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }
    void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }
    void nextFrame() { jump(frame_ + 1, false); }

    /// Moves every playing clip at or below this one on by a frame, children first. The stage does this.
    void advance();

    // Touch.

    /// When false, a touch on anything inside has this clip as its target.
    bool touchChildren() const { return touchChildren_; }
    void setTouchChildren(bool enabled) { touchChildren_ = enabled; }
    /// The node whose shape, hidden or not, stands for this clip's own drawing under the pointer.
    void setHitArea(NodePtr area) { hitArea_ = std::move(area); }
    const NodePtr& hitArea() const { return hitArea_; }
    /// The target of a touch at a point in this clip's units; null if it passes through.
    Node* targetAt(Point local) { return pick(local, nullptr); }

    Rect boundsUnder(const Matrix& map) const override;
    bool covers(Point local) const override;

private:
    friend class ClipLibrary;

    /// The place of one child of the definition. An unnamed child exists only on the frames that show it.
    struct Slot {
        const ChildDefinition* definition = nullptr;
        NodePtr node;
        const std::string* heldFrame = nullptr; ///< The last `frame=` key applied to the child.
    };

    Clip() = default;

    void build(std::shared_ptr<const ClipDefinition> definition, ClipLibrary& library, bool still, int frame);
    NodePtr makeChild(const ChildDefinition& child, int frame) const;
    void fill(Slot& slot, int frame);
    void attachMask(const Slot& slot, int frame) const;
    void showFrame(int frame);
    void poseChild(Slot& slot, int frame);
    void jump(int frame, bool playing);
    void enter(int frame);
    void runScript();
    void perform(const Action& action);
    int frameOf(std::string_view label) const;
    Node* findNamed(std::string_view name) const;
    void collectPlaying(std::vector<ClipPtr>& clips);
    Node* pick(Point local, Node* owner);
    [[noreturn]] void fail(const std::string& what) const;

    std::shared_ptr<const ClipDefinition> definition_;
    ClipLibrary* library_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<NodePtr> children_;
    NodePtr hitArea_;
    int frame_ = 1;
    int scriptDepth_ = 0;
    bool playing_ = false;
    bool still_ = false;
    bool touchChildren_ = true;
};

} // namespace display
