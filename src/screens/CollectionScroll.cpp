/*
 * Fills one row per stage and turns a tap on a row into a call of selectFunc. Rows of closed
 * stages get the picture numbered 0 and no listener, so they cannot be chosen. The mode flag is
 * read at the tap, which lets the owner set it after construction.
 */
#include "screens/CollectionScroll.h"

#include "display/ClipLibrary.h"
#include "platform/Platform.h"
#include "screens/MenuParts.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"

#include <algorithm>

namespace screens {

CollectionScroll::CollectionScroll(frame::Services& services, display::Clip& view)
    : ScrollView(view, services.myClickManager, services.settings), services_(services),
      tapTest_(services.platform.clock()) {
    toolkit::MyClickManager& clicks = services_.myClickManager;
    clicks.addEventListener(view.node("backButton"), lifetime_, [this] { onBackButton(); });

    for (int stageNo = 1; stageNo <= script::Pro::MAX_STAGE_COUNT; ++stageNo) {
        const bool isOpen = isStageOpen(services_.myFileManager, stageNo);
        display::Clip& button = container().clip("button" + std::to_string(stageNo));
        button.clip("titleMC").addChild(
            services_.library.make("ScrollButton" + std::to_string(isOpen ? stageNo : 0)));
        if (!isOpen)
            continue;
        // A dragged row stays under the finger, so its release is a click like any other.
        clicks.addEventListenerDownUp(
            button, lifetime_, [this](const display::PointerEvent& press) { tapTest_.press(press); },
            [this, stageNo](const display::PointerEvent& click) {
                // The press was noted by the handler above; a release that has moved away from it
                // was a scroll and selects nothing.
                if (tapTest_.stayedInPlace(click))
                    onStageButton(stageNo);
            });
    }
}

void CollectionScroll::open() {
    services_.soundMaster.playSE("openPop");
    initScroll();
}

void CollectionScroll::onBackButton() {
    services_.soundMaster.playSE("closePop");
    view().setVisible(false);
}

void CollectionScroll::onStageButton(int stageNo) {
    services_.soundMaster.playSE("button3");
    // The index in this table is the page number. If the entries from 1 on are 1, 1, 2, a tap on
    // stage 2 passes 3. A stage that is not in the table has no endings, and the list just closes.
    const std::vector<int>& pages = services_.pro.ENDING_PAGE_STAGE;
    if (isStageSelectMode)
        platform::callCopy(selectFunc, stageNo);
    else if (const auto first = std::ranges::find(pages, stageNo); first != pages.end())
        platform::callCopy(selectFunc, static_cast<int>(first - pages.begin()));
    view().setVisible(false);
}

} // namespace screens
