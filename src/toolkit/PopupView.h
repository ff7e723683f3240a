#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "toolkit/FrameCountdown.h"

#include <optional>
#include <vector>

namespace toolkit {

enum class PopupViewStatus { NOT_SHOWING, START_ANIMATION, SHOWING, CLOSE_ANIMATION };

/// A scene's stack of pop-ups, bound to the dim layer that lies under the front one. The layer (a clip with a
/// child clip `background`) and all views are children of the same parent. A view rests on frame 1, opens from
/// frame 2 to its next stop, and closes from there to the stop after that.
class PopupView {
public:
    static constexpr double DEFAULT_ALPHA = 0.3;

    /// An advert that has to make way while views are up.
    struct RootAd {
        platform::Callback stop;
        platform::Callback restart;
    };

    /// Hides the layer and moves it to (−100, −100).
    explicit PopupView(display::Clip& layer);

    /// Takes the scene's child `noTouchView` to block touches while a view opens or closes.
    void _init(const display::Clip& parentScene, RootAd rootAd = {});

    /// Called when the next opening or closing segment ends. Set it just after the push or pop.
    platform::Once<> finishAnimationFunction;

    void play_loop();

    /// Does nothing for a view that is not a sibling of the layer.
    void pushNewView(display::Clip& newView, bool startAnimation = true);
    /// Dims at once, and pushes the view on tick `delay` + 2.
    void pushNewViewDelay(display::Clip& newView, int delay);
    /// A view that stands on its last frame goes at once, without a report.
    void popView(bool isAnimation = true);
    void removeLastView();
    /// A running segment is not cancelled and still reports.
    void removeAllView();
    /// Shows the view under the front one.
    void showLastView();

    /// Keeps a child of the scene above the dim layer, until `finishFrontMC` or `removeAllView`.
    void setFrontMC(display::Clip& clip);
    void finishFrontMC();
    void setDefaultAlpha() { layer_->setAlpha(DEFAULT_ALPHA); }

    display::Clip& layer() const { return *layer_; }
    /// Null while the stack is empty.
    display::Clip* frontView() const { return views_.empty() ? nullptr : views_.back().get(); }
    PopupViewStatus popupViewStatus() const { return status_; }

private:
    void startSegment(display::Clip& view, int frame, PopupViewStatus status);
    void endSegment();
    void raiseFrontView();
    void keepFrontClip();

    display::ClipPtr layer_;
    display::NodePtr blocker_;
    RootAd rootAd_;
    std::vector<display::ClipPtr> views_;
    display::ClipPtr animating_;
    PopupViewStatus status_ = PopupViewStatus::NOT_SHOWING;
    FrameCountdown delayedPush_;
    display::ClipPtr frontClip_;
    int frontClipDepth_ = 0;
    platform::Lifetime lifetime_;
};

} // namespace toolkit
