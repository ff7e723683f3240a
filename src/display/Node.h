#pragma once

#include "display/Transform.h"
#include "platform/Signal.h"

#include <any>
#include <memory>
#include <string>

namespace display {

class Clip;
class Image;
class Node;

using NodePtr = std::shared_ptr<Node>;
using ClipPtr = std::shared_ptr<Clip>;

/// Press, release, click and move go to the node under the pointer and then bubble through its ancestors.
/// Roll-over and roll-out go to each node that the pointer enters or leaves, its descendants included.
enum class PointerPhase { Press, Release, Click, Move, RollOver, RollOut };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Press;
    NodePtr target;
    Point stage; ///< The pointer in stage units.
    Point local; ///< The pointer in the target's own units.
};

/// Anything in the display tree. Nodes are always held by `std::shared_ptr`.
///
/// Setting a property takes it away from the parent's timeline for good: code wins.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the tree down to this node, for messages.
    std::string path() const;

    Clip* parent() const { return parent_; }
    /// May destroy the node, if nothing else holds it.
    void removeFromParent();
    /// True if `ancestor` is this node's parent, or its parent's, and so on.
    bool isInside(const Node& ancestor) const;

    /// This node as a clip; null for a picture or a text.
    virtual Clip* asClip() { return nullptr; }
    const Clip* asClip() const { return const_cast<Node*>(this)->asClip(); }

    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    Point position() const { return {pose_.x, pose_.y}; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    const ColorTransform& colorTransform() const { return pose_.color; }
    bool visible() const { return visible_; }

    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setColorTransform(const ColorTransform& color);
    void setVisible(bool visible) { visible_ = visible; }

    /// False while the parent's current frame leaves this child out.
    bool inFrame() const { return inFrame_; }
    /// True if this node and all its ancestors are visible and in their frames.
    bool isShown() const;

    /// From the node's own units to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const { return globalMatrix().map(local); }
    Point globalToLocal(Point stage) const;

    /// Bounds follow the current frame and include hidden children; masks do not cut them.
    Rect localBounds() const { return boundsUnder(Matrix{}); }
    Rect boundsInParent() const { return boundsUnder(matrix()); }
    Rect globalBounds() const { return boundsUnder(globalMatrix()); }
    virtual Rect boundsUnder(const Matrix& map) const = 0;

    /// The size in the parent's units. Setting it scales the node; a text field resizes its box instead.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Shows this node only where `mask` has paint. The mask stays where it is in the tree, but is no longer
    /// drawn or touched. A mask that is in no tree counts in this node's own units.
    void setMask(NodePtr mask);
    const NodePtr& mask() const { return mask_; }
    bool isMask() const { return maskUsers_ > 0; }
    /// From the mask's units to this node's.
    Matrix maskMatrix() const;

    /// Whether a stage point lies on this node's shape, whether or not the node itself is visible.
    bool hitTest(Point stage) const;
    virtual bool covers(Point local) const = 0;

    /// When false, touches pass through this node's own drawing. A clip's named children still take theirs.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// True for an unnamed child of a clip. It is part of its parent's drawing and never a touch's target.
    bool isDrawing() const { return drawing_; }

    platform::Connection onPointer(PointerPhase phase, std::function<void(const PointerEvent&)> listener);
    void emit(const PointerEvent& event) const { pointer_.emit(event); }
    bool hasPointerListeners() const { return pointer_.hasListeners(); }

    /// Whatever game code ties to this node: a controller that lives as long as its picture, say.
    std::any binding;

protected:
    Node() = default;

private:
    friend class Clip;

    enum Property : std::uint8_t { X = 1, Y = 2, ScaleX = 4, ScaleY = 8, Rotation = 16, Alpha = 32, Tint = 64 };

    void claim(Property property, double& field, double value);
    /// Takes from a timeline the properties that code has not set.
    void followTimeline(const Pose& pose);

    std::string name_;
    Clip* parent_ = nullptr;
    Pose pose_;
    Point pivot_;
    NodePtr mask_;
    platform::Signal<const PointerEvent&> pointer_;
    int maskUsers_ = 0;
    std::uint8_t setByCode_ = 0;
    bool visible_ = true;
    bool inFrame_ = true;
    bool touchEnabled_ = true;
    bool drawing_ = false;
};

} // namespace display
