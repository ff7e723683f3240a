#pragma once

#include "display/TextField.h"
#include "stage/ScrollView.h"
#include "stage/TextLogEntry.h"

#include <string>
#include <vector>

namespace stage {

/// The scrolling list in the talk-log pop-up. Its field is drawn holding the template of a row, with one token
/// in the colour of spoken lines and one in the colour of chosen options.
class LogScrollView final : public ScrollView {
public:
    LogScrollView(display::Clip& view, toolkit::MyClickManager& clicks, const toolkit::Settings& settings);

    void setTextsLog(const std::vector<TextLogEntry>& textsLog);

private:
    display::TextField& logTexts_;
    std::string baseText_;
};

} // namespace stage
