#pragma once

#include "frame/Services.h"
#include "platform/Callback.h"
#include "stage/ScrollView.h"
#include "toolkit/TapTest.h"

#include <functional>

namespace screens {

/// The scrolling list of stages by which stage select and the collection jump to a page. It shows the stages as
/// they stood when it was built.
class CollectionScroll final : public stage::ScrollView {
public:
    CollectionScroll(frame::Services& services, display::Clip& view);

    /// Takes the page of the stage that was tapped.
    std::function<void(int page)> selectFunc;
    /// Whether that page is the stage's own number, or its first page in the catalogue of endings.
    bool isStageSelectMode = false;

    /// Shows the list from its top.
    void open();

private:
    void onBackButton();
    void onStageButton(int stageNo);

    frame::Services& services_;
    toolkit::TapTest tapTest_;
    platform::Lifetime lifetime_;
};

} // namespace screens
