#pragma once

#include "display/TextField.h"
#include "stage/TextLogEntry.h"
#include "toolkit/Base_pop.h"
#include "toolkit/MyScroll.h"

#include <optional>
#include <string>
#include <vector>

namespace stage {

/// The scrolling list in the talk-log pop-up. Its field is drawn holding the template of a row, with one token
/// in the colour of spoken lines and one in the colour of chosen options.
class LogScrollView final : public toolkit::Base_pop {
public:
    LogScrollView(display::Clip& view, toolkit::MyClickManager& clicks, const toolkit::Settings& settings);

    void play_loop() override;

    void setTextsLog(const std::vector<TextLogEntry>& textsLog);
    /// Shows the list from its top. Call it after `setTextsLog`: the scroller measures the list only once.
    void initScroll();

private:
    toolkit::MyClickManager& clicks_;
    const toolkit::Settings& settings_;
    display::Clip& container_;
    display::TextField& logTexts_;
    double containerStartY_;
    std::string baseText_;
    std::optional<toolkit::MyScroll> myScroll_;
};

} // namespace stage
