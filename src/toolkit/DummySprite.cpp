/*
 * Puts a clip holding one black box among a user's children and makes it the user's hit area,
 * until `_remove` undoes both. One instance serves one user at a time.
 */
#include "toolkit/DummySprite.h"

#include "display/Shape.h"

#include <algorithm>

namespace toolkit {

namespace {

constexpr display::Color BLACK = 0x000000;
constexpr double START_ALPHA = 0.3;
constexpr double ALPHA_STEP = 0.1;

} // namespace

DummySprite::DummySprite(const Settings& settings)
    : node_(display::Clip::create()), extraHeight_(settings.extraHeight() / 2) {
    node_->setTouchChildren(false);
}

void DummySprite::_start(display::Clip& user, double positionX, double positionY, double width, double height,
                         int layerIndex) {
    // Leaves the earlier user and drops the old box, so repeated starts don't stack rectangles.
    _remove();
    node_->addChild(std::make_shared<display::Box>(
        display::Rect{positionX, positionY, width, height + extraHeight_}, BLACK));
    node_->setVisible(true);
    node_->setAlpha(START_ALPHA);
    user.addChildAt(node_, layerIndex);
    user.setHitArea(node_);
}

void DummySprite::_remove() {
    // Needs the parent, so it comes before the detaching. A hit area that was set to another node
    // since is left alone.
    if (display::Clip* user = node_->parent(); user && user->hitArea() == node_)
        user->setHitArea(nullptr);
    node_->removeFromParent();
    node_->removeChildren();
}

bool DummySprite::_alpha_plus_and_check() {
    // From 0.3 the steps give 0.4, 0.5, 0.6, 0.7 and 0.75, so the fifth answers true.
    if (node_->alpha() < BASE_ALPHA)
        node_->setAlpha(std::min(node_->alpha() + ALPHA_STEP, BASE_ALPHA));
    return node_->alpha() >= BASE_ALPHA;
}

bool DummySprite::_alpha_minus_and_check() {
    node_->setAlpha(std::max(node_->alpha() - ALPHA_STEP, 0.0));
    return node_->alpha() <= 0;
}

} // namespace toolkit
