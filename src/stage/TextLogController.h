#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "stage/LogScrollView.h"
#include "stage/TextLogEntry.h"

#include <vector>

namespace frame {
struct Services;
}
namespace toolkit {
class PopupView;
}

namespace stage {

/// Keeps every line of this visit to a stage and runs the pop-up that lists them, with its `LogScrollView`.
class TextLogController {
public:
    TextLogController(frame::Services& services, display::Clip& logPop, toolkit::PopupView& popupView);

    void play_loop();

    void startShowPop();
    /// Does nothing while the pop-up is shut.
    void startClosePop();

    void setTextsLog(std::string name, std::string body, LogTextTag tag);
    void popTextsLog();
    int getTextsLogCount() const { return static_cast<int>(textsLog_.size()); }
    /// Keeps the first `count` entries.
    void rollBackTextsLog(int count);
    void resetTextsLog() { textsLog_.clear(); }
    const std::vector<TextLogEntry>& textsLog() const { return textsLog_; }

private:
    frame::Services& services_;
    display::Clip& logPop_;
    toolkit::PopupView& popupView_;
    LogScrollView logScrollView_;
    std::vector<TextLogEntry> textsLog_;
    bool isShowed_ = false;
    platform::Lifetime lifetime_;
};

} // namespace stage
