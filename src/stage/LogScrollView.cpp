/*
 * Builds the whole log as one HTML string, with one copy of the template row per entry, and hands
 * it to the field in a single call. The template is read in the constructor, before setTextsLog()
 * overwrites the field that holds it.
 */
#include "stage/LogScrollView.h"

#include "display/Html.h"
#include "toolkit/MyUtil.h"

namespace stage {

namespace {

constexpr const char* SPOKEN_TOKEN = "COLOR1:";
constexpr const char* CHOSEN_TOKEN = "COLOR2:";

std::string rowHtml(const std::string& baseText, const TextLogEntry& entry) {
    using toolkit::MyUtil::xReplace;
    // For a spoken line COLOR2: is removed and COLOR1: becomes "name : body" and a carriage
    // return. The text is escaped so that markup characters in it show as themselves.
    const bool chosen = entry.tag == LogTextTag::SELECTED_TEXT;
    // The unused token goes first, so that a line which happens to spell it stays whole.
    return xReplace(xReplace(baseText, chosen ? SPOKEN_TOKEN : CHOSEN_TOKEN, ""),
                    chosen ? CHOSEN_TOKEN : SPOKEN_TOKEN,
                    display::escapeHtml(entry.name + " : " + entry.body) + '\r');
}

} // namespace

LogScrollView::LogScrollView(display::Clip& view, toolkit::MyClickManager& clicks,
                             const toolkit::Settings& settings)
    : ScrollView(view, clicks, settings), logTexts_(container().text("logTexts")),
      baseText_(logTexts_.htmlText()) {
    display::TextStyle style = logTexts_.style();
    style.autoSize = true;
    logTexts_.setStyle(std::move(style));
}

void LogScrollView::setTextsLog(const std::vector<TextLogEntry>& textsLog) {
    std::string html;
    for (const TextLogEntry& entry : textsLog)
        html += rowHtml(baseText_, entry);
    logTexts_.setHtmlText(html);
}

} // namespace stage
