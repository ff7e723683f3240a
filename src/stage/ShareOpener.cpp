/*
 * Puts the same pop-up clip on the scene at each opening and gives it a new text and callback.
 */
#include "stage/ShareOpener.h"

#include "adverts/AdManager.h"
#include "frame/Services.h"
#include "outreach/SharePop.h"

namespace stage {

ShareOpener::ShareOpener(frame::Services& services, display::Clip& scene)
    : services_(services), scene_(scene) {}

// Defined here because deleting through unique_ptr needs the complete SharePop, which the header
// only declares.
ShareOpener::~ShareOpener() = default;

void ShareOpener::open(const std::string& text, platform::Callback closed) {
    if (!sharePop_)
        sharePop_ = std::make_unique<outreach::SharePop>(services_.adManager.context());
    scene_.addChild(sharePop_->clip());
    sharePop_->_set(text, std::move(closed));
}

} // namespace stage
