/*
 * Connects a tree of clips to the screen and the pointer. Before each frame the root advances, and
 * after it, if the screen wants frames, whatever the renderer reports as changed is presented.
 * Pointer input is first converted to stage units, then offered to the overlays, and only if they
 * decline does it update the hovered chain and bubble through the tree. Nodes are held by shared
 * pointers while listeners run and by weak ones between inputs, since a listener may remove them.
 */
#include "display/Stage.h"

#include "display/Renderer.h"

#include <cmath>
#include <ranges>

namespace display {

using Input = platform::PointerInput::Action;

namespace {

/// What shows where the game draws nothing, and beside it in a window of another shape.
constexpr Color BACKDROP = 0x2B1A3A;

/// The node and its ancestors, held so that listeners may take any of them off the tree.
std::vector<NodePtr> chainOf(Node* node) {
    std::vector<NodePtr> chain;
    for (; node; node = node->parent())
        chain.push_back(node->shared_from_this());
    return chain;
}

Renderer::View viewOf(const Stage& stage, platform::Screen& screen) {
    const platform::Size size = screen.pixelSize();
    const Matrix matrix = stage.view();
    const PixelRect shown = enclosingPixels(matrix.map(stage.visibleArea()).grown(0.99));
    // A display size is whole units, so it can fall short of the screen by a pixel or two: leave no sliver.
    const PixelRect whole{0, 0, size.width, size.height};
    // If the shown area, grown by 2 pixels, covers the screen, the whole screen is drawn.
    // Otherwise the area is drawn a pixel smaller on each side and clipped to the screen.
    const bool fills = shown.grown(2).contains(whole);
    return {stage.root(), matrix,         size, fills ? whole : shown.grown(-1).intersection(whole),
            BACKDROP,     screen.overlays};
}

} // namespace

Stage::Stage(platform::Platform& platform, platform::Size size)
    : screen_(platform.screen()), size_(size), root_(Clip::create()),
      renderer_(std::make_unique<Renderer>(platform.graphics())) {
    setDisplaySize(size);
    connections_.push_back(platform.loop().beforeFrame.connect([this] { root_->advance(); }));
    connections_.push_back(platform.loop().afterFrame.connect([this] {
        if (screen_.wantsFrames())
            draw();
    }));
    connections_.push_back(screen_.pointer.connect([this](const auto& input) { handle(input); }));
    connections_.push_back(screen_.exposed.connect([this] {
        renderer_->update(viewOf(*this, screen_));
        // A second look sharpens what the first only stretched, in case no frame follows.
        renderer_->update(viewOf(*this, screen_));
        const PixelRect whole = renderer_->frame().area();
        screen_.present(renderer_->frame(), {&whole, 1});
    }));
}

Stage::~Stage() = default;

bool Stage::contains(const Node& node) const {
    return &node == root_.get() || node.isInside(*root_);
}

void Stage::setDisplaySize(platform::Size size) {
    visible_ = toRect({0, 0, size.width, size.height});
    // Half the difference goes to each side: a stage 800 wide shown 1000 wide starts at -100.
    visible_.x = (size_.width - size.width) / 2.0;
    visible_.y = (size_.height - size.height) / 2.0;
}

Matrix Stage::view() const {
    const platform::Size pixels = screen_.pixelSize();
    // The smaller ratio keeps all of the visible area on screen. The offsets are rounded down so
    // that the stage's origin falls on a whole pixel.
    const double scale = std::min(pixels.width / visible_.width, pixels.height / visible_.height);
    return Matrix::translation(std::floor((pixels.width - size_.width * scale) / 2),
                               std::floor((pixels.height - size_.height * scale) / 2)) *
           Matrix::scaling(scale, scale);
}

bool Stage::draw() {
    const std::vector<PixelRect> changed = renderer_->update(viewOf(*this, screen_));
    if (!changed.empty())
        screen_.present(renderer_->frame(), changed);
    return !changed.empty();
}

platform::Bitmap Stage::screenshot() {
    return renderer_->still(viewOf(*this, screen_));
}

platform::Bitmap Stage::snapshot(const Node& node, const Rect& area, double scale) {
    const PixelRect whole = nearestPixels({0, 0, area.width * scale, area.height * scale});
    // Moves the area's corner to the origin before scaling, so the area fills the picture from its
    // top left pixel.
    const Matrix matrix = Matrix::scaling(scale, scale) * Matrix::translation(-area.x, -area.y);
    return renderer_->still({node, matrix, {whole.width, whole.height}, whole});
}

Node* Stage::targetAt(Point stage) const {
    return visible_.grown(1).contains(stage) ? root_->targetAt(stage) : nullptr;
}

platform::Overlay* Stage::overlayAt(Point stage) const {
    for (platform::Overlay* overlay : std::views::reverse(screen_.overlays))
        if (overlay->area().contains(stage))
            return overlay;
    return nullptr;
}

void Stage::handle(const platform::PointerInput& input) {
    // Leaving keeps the last position. Where `view` has no inverse, the position is taken as it
    // is.
    if (input.action != Input::Leave)
        pointer_ = view().inverse().value_or(Matrix{}).map(input.position);
    if (offerToOverlays(input))
        return;
    if (input.action == Input::Leave) {
        hover(nullptr);
        pointerLeft.emit();
        return;
    }

    Node* found = overlayAt(pointer_) ? nullptr : targetAt(pointer_);
    const NodePtr target = found ? found->shared_from_this() : nullptr;
    hover(found);
    if (input.action == Input::Press) {
        pressed_ = target;
        bubble(PointerPhase::Press, target);
    } else if (input.action == Input::Release) {
        // A click needs press and release on the same node. If both hit nothing, the two nulls are
        // equal, but `bubble` ignores a null target.
        const bool clicked = std::exchange(pressed_, {}).lock() == target;
        bubble(PointerPhase::Release, target);
        if (clicked)
            bubble(PointerPhase::Click, target);
    } else {
        bubble(PointerPhase::Move, target);
    }
}

bool Stage::offerToOverlays(const platform::PointerInput& input) {
    // The overlay that takes the press gets the input that follows, up to the release or leave,
    // even when the pointer moves off it.
    if (input.action == Input::Press)
        pressedOverlay_ = overlayAt(pointer_);
    platform::Overlay* overlay = pressedOverlay_;
    if (!overlay)
        return false;
    if (input.action == Input::Release || input.action == Input::Leave)
        pressedOverlay_ = nullptr;
    // The overlay may be gone from the screen by now, so its pointer is only compared until it is
    // found in the list. The input still counts as taken.
    if (std::ranges::count(screen_.overlays, overlay) > 0) {
        const Rect area = overlay->area();
        overlay->pointer({input.action, {pointer_.x - area.x, pointer_.y - area.y}});
    }
    return true;
}

void Stage::hover(Node* target) {
    const std::vector<NodePtr> now = chainOf(target);
    std::vector<NodePtr> before;
    // The new chain is stored before any event goes out, so a listener that causes another `hover`
    // compares against the current state.
    for (const auto& weak : std::exchange(hovered_, {now.begin(), now.end()}))
        if (NodePtr node = weak.lock())
            before.push_back(std::move(node));

    // Roll-outs run from the innermost node outwards, roll-overs from the outermost inwards; nodes
    // in both chains get neither.
    for (const NodePtr& node : before)
        if (std::ranges::count(now, node) == 0)
            node->emit(event(PointerPhase::RollOut, node));
    for (const NodePtr& node : std::views::reverse(now))
        if (std::ranges::count(before, node) == 0)
            node->emit(event(PointerPhase::RollOver, node));
}

void Stage::bubble(PointerPhase phase, const NodePtr& target) {
    if (!target)
        return;
    const PointerEvent bubbling = event(phase, target);
    // The chain is complete before the first listener runs, and each node gets the same event,
    // with the position local to the target.
    for (const NodePtr& node : chainOf(target.get()))
        node->emit(bubbling);
}

PointerEvent Stage::event(PointerPhase phase, const NodePtr& target) const {
    return {phase, target, pointer_, target->globalToLocal(pointer_)};
}

} // namespace display
