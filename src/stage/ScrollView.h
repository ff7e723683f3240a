#pragma once

#include "toolkit/Base_pop.h"
#include "toolkit/MyScroll.h"

#include <optional>

namespace stage {

/// A pop-up view whose `container` is dragged up and down behind its `scrollMask`.
class ScrollView : public toolkit::Base_pop {
public:
    ScrollView(display::Clip& view, toolkit::MyClickManager& clicks, const toolkit::Settings& settings);

    void play_loop() override;

    /// Shows the list from its top. Fill it first: the scroller measures the list only once.
    void initScroll();

protected:
    display::Clip& container() const { return container_; }

private:
    toolkit::MyClickManager& clicks_;
    const toolkit::Settings& settings_;
    display::Clip& container_;
    double container_def_Y_;
    std::optional<toolkit::MyScroll> myScroll_;
};

} // namespace stage
