#pragma once

#include "frame/Services.h"
#include "platform/Callback.h"
#include "toolkit/Base_pop.h"
#include "toolkit/MyScroll.h"
#include "toolkit/TapTest.h"

#include <functional>
#include <optional>

namespace screens {

/// The scrolling list of stages by which stage select and the collection jump to a page. It shows the stages as
/// they stood when it was built.
class CollectionScroll final : public toolkit::Base_pop {
public:
    CollectionScroll(frame::Services& services, display::Clip& view);

    /// Takes the page of the stage that was tapped.
    std::function<void(int page)> selectFunc;
    /// Whether that page is the stage's own number, or its first page in the catalogue of endings.
    bool isStageSelectMode = false;

    /// Shows the list from its top.
    void open();
    void play_loop() override;

private:
    void initScroll();
    void onBackButton();
    void onStageButton(int stageNo);

    frame::Services& services_;
    display::Clip& container_;
    double container_def_Y_;
    std::optional<toolkit::MyScroll> myScroll_;
    toolkit::TapTest tapTest_;
    platform::Lifetime lifetime_;
};

} // namespace screens
