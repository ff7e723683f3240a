#pragma once

#include "frame/BaseScene.h"
#include "outreach/LineFrendPop.h"

#include <optional>

namespace screens {

/// The first screen, and the one that the app returns to after a long absence. It leads to stage select, and
/// sets up what a run needs once: the catalogue of endings, the push prompt and the interstitial switches.
class TitleScene final : public frame::BaseScene {
public:
    explicit TitleScene(frame::Services& services);

    void _start() override;
    void _remove() override;
    void _taiki() override;
    void _fukki() override;

private:
    void switchInterstitialsOn();
    void onStartButton();
    void onLineFriend();

    std::optional<outreach::LineFrendPop> lineFreindPop_;
};

} // namespace screens
