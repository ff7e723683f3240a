#pragma once

#include "display/Clip.h"
#include "platform/Platform.h"

#include <memory>
#include <vector>

namespace display {

class Renderer;

/// The top of the display tree. Each frame it advances the clips before the per-frame event and draws after
/// it; between frames it turns the screen's pointer input into events.
class Stage {
public:
    /// `size` is the stage in units; it is always shown whole and centred.
    Stage(platform::Platform& platform, platform::Size size);
    ~Stage();

    Clip& root() const { return *root_; }
    /// True for the root and everything below it.
    bool contains(const Node& node) const;

    /// Widens what is shown, equally on both sides of the stage. A window of another shape gets plain borders.
    void setDisplaySize(platform::Size size);
    /// What is shown, in stage units.
    const Rect& visibleArea() const { return visible_; }
    /// From stage units to the screen's pixels.
    Matrix view() const;

    /// Where the pointer last was, in stage units.
    Point pointer() const { return pointer_; }
    /// The node that a touch at a stage point would have as its target; null for none.
    Node* targetAt(Point stage) const;
    /// The overlay that would take a touch there instead; null for none.
    platform::Overlay* overlayAt(Point stage) const;
    /// The pointer left the window.
    platform::Signal<> pointerLeft;

    /// Draws what changed since the last frame and presents it. False if nothing had changed.
    bool draw();
    /// The whole screen as it stands, overlays included, at full sharpness.
    platform::Bitmap screenshot();
    /// Draws the part `area` of a node, in the node's own units, into a new picture.
    platform::Bitmap snapshot(const Node& node, const Rect& area, double scale = 1);

private:
    void handle(const platform::PointerInput& input);
    bool offerToOverlays(const platform::PointerInput& input);
    void hover(Node* target);
    void bubble(PointerPhase phase, const NodePtr& target);
    PointerEvent event(PointerPhase phase, const NodePtr& target) const;

    platform::Screen& screen_;
    platform::Size size_;
    Rect visible_;
    ClipPtr root_;
    std::unique_ptr<Renderer> renderer_;
    Point pointer_;
    std::weak_ptr<Node> pressed_;
    std::vector<std::weak_ptr<Node>> hovered_; ///< The node under the pointer and its ancestors.
    platform::Overlay* pressedOverlay_ = nullptr;
    std::vector<platform::Connection> connections_;
};

} // namespace display
