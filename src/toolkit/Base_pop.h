#pragma once

#include "display/Clip.h"

namespace toolkit {

/// The base of the scrolling pop-up views. It starts hidden and stopped on its first frame.
class Base_pop {
public:
    explicit Base_pop(display::Clip& view);
    virtual ~Base_pop() = default;

    display::Clip& view() const { return *view_; }

    virtual void play_loop();
    /// Shows the view at the origin and plays it from the start.
    void to_start();
    /// Hides the view and parks it off the stage.
    void to_stop();
    /// Fades `background` in, up to its present alpha, as `target` plays.
    void setSynchroBgAlpha(display::Node& background, display::Clip& target);

private:
    display::ClipPtr view_;
    display::NodePtr background_;
    display::ClipPtr followed_;
    double backgroundAlpha_ = 0;
};

} // namespace toolkit
