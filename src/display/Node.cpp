/*
 * Keeps a node's pose and turns it into the matrices that place, measure and hit-test it. The pose
 * setters mark each property they touch, and `followTimeline` then leaves the marked ones alone.
 * `matrix` builds the map to the parent, and `globalMatrix` chains these maps up to the top.
 * Questions from the stage go back through the inverse, which is missing when some scale is zero.
 * Each mask counts its users, so it knows that it is one.
 */
#include "display/Node.h"

#include "display/Clip.h"

#include <cmath>

namespace display {

Node::~Node() {
    if (mask_)
        --mask_->maskUsers_;
}

// A part without a name adds no dot: "a" above "" gives "a", and "a" above "b" gives "a.b".
std::string Node::path() const {
    const Clip* clip = asClip();
    std::string own = name_.empty() && clip && !drawing_ ? clip->className() : name_;
    const std::string above = parent_ ? parent_->path() : std::string();
    return above.empty() || own.empty() ? above + own : above + "." + own;
}

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

bool Node::isInside(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

bool Node::isShown() const {
    return visible_ && inFrame_ && (!parent_ || parent_->isShown());
}

void Node::claim(Property property, double& field, double value) {
    setByCode_ |= property;
    field = value;
}

void Node::setX(double x) {
    claim(X, pose_.x, x);
}

void Node::setY(double y) {
    claim(Y, pose_.y, y);
}

void Node::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Node::setScaleX(double scale) {
    claim(ScaleX, pose_.scaleX, scale);
}

void Node::setScaleY(double scale) {
    claim(ScaleY, pose_.scaleY, scale);
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setRotation(double degrees) {
    claim(Rotation, pose_.rotation, degrees);
}

void Node::setAlpha(double alpha) {
    claim(Alpha, pose_.alpha, alpha);
}

void Node::setColorTransform(const ColorTransform& color) {
    setByCode_ |= Tint;
    pose_.color = color;
}

void Node::followTimeline(const Pose& pose) {
    const auto follow = [&](Property property, auto Pose::*field) {
        if (!(setByCode_ & property))
            pose_.*field = pose.*field;
    };
    follow(X, &Pose::x);
    follow(Y, &Pose::y);
    follow(ScaleX, &Pose::scaleX);
    follow(ScaleY, &Pose::scaleY);
    follow(Rotation, &Pose::rotation);
    // Skew has no mark of its own, so code that sets the rotation also freezes the skew.
    follow(Rotation, &Pose::skew);
    follow(Alpha, &Pose::alpha);
    follow(Tint, &Pose::color);
}

Matrix Node::matrix() const {
    Matrix map = Matrix::scaling(pose_.scaleX, pose_.scaleY);
    if (pose_.skew != 0)
        map = Matrix::skewing(-pose_.skew, 0) * map;
    if (pose_.rotation != 0)
        map = Matrix::rotation(pose_.rotation) * map;
    // The pivot must land at pose plus pivot whatever the scale. With pivot 10, scale 2 and x 5 it
    // maps to 20, so tx is 5 + (10 - 20) = -5, and 20 - 5 = 15.
    const Point moved = map.map(pivot_);
    map.tx = pose_.x + (pivot_.x - moved.x);
    map.ty = pose_.y + (pivot_.y - moved.y);
    return map;
}

Matrix Node::globalMatrix() const {
    return parent_ ? parent_->globalMatrix() * matrix() : matrix();
}

Point Node::globalToLocal(Point stage) const {
    const auto inverse = globalMatrix().inverse();
    return inverse ? inverse->map(stage) : Point{};
}

void Node::setWidth(double width) {
    // Empty content has no size to scale from and is left alone. The sign keeps a mirrored node
    // mirrored: natural 50, scale -1 and width 100 give -2.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(std::copysign(width / natural, pose_.scaleX));
}

void Node::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(std::copysign(height / natural, pose_.scaleY));
}

void Node::setMask(NodePtr mask) {
    if (mask)
        ++mask->maskUsers_;
    // The old count must fall before the assignment below, which may destroy that mask.
    if (mask_)
        --mask_->maskUsers_;
    mask_ = std::move(mask);
}

Matrix Node::maskMatrix() const {
    // Needs a mask to be set.
    if (!mask_->parent_)
        return mask_->matrix();
    return globalMatrix().inverse().value_or(Matrix{}) * mask_->globalMatrix();
}

bool Node::hitTest(Point stage) const {
    const auto inverse = globalMatrix().inverse();
    return inverse && covers(inverse->map(stage));
}

platform::Connection Node::onPointer(PointerPhase phase, std::function<void(const PointerEvent&)> listener) {
    return pointer_.connect([phase, listener = std::move(listener)](const PointerEvent& event) {
        if (event.phase == phase)
            listener(event);
    });
}

} // namespace display
