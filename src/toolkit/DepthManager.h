#pragma once

#include "toolkit/MyClickManager.h"

#include <vector>

namespace toolkit {

class MyScroll;

/// A scroller's depth meter: a bar that shows the position on a track, and sets it when dragged.
class DepthManager {
public:
    DepthManager(MyScroll& monitor, MyClickManager& clicks, display::Clip& bar, display::Node& track);
    ~DepthManager();

    void addUpDownBtn(display::Node& up, display::Node& down);
    /// Moves the bar: 1 is the top of the track, 0 the bottom.
    void synchroDepth(double percents);

private:
    void addButton(display::Node& button, double step);
    void _barMove(display::Point pointer);
    void placeBar(double y);

    MyScroll& monitor_;
    MyClickManager& clicks_;
    display::ClipPtr bar_;
    display::NodePtr track_;
    std::vector<display::NodePtr> buttons_;
    double minY_ = 0;
    double maxY_ = 0;
    double shown_ = 0;
    platform::Lifetime lifetime_;
};

} // namespace toolkit
