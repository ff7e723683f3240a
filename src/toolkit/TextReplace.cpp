#include "toolkit/TextReplace.h"

#include "display/Html.h"

#include <map>

namespace toolkit {

TextReplace::TextReplace(display::TextField& targetTextField, std::string baseText)
    : field_(std::static_pointer_cast<display::TextField>(targetTextField.shared_from_this())),
      baseText_(baseText.empty() ? targetTextField.htmlText() : std::move(baseText)) {}

void TextReplace::replace(const std::vector<std::pair<std::string, std::string>>& values) {
    // The keys are looked for in the pattern alone, so a value that happens to hold a key stays as it is.
    std::map<std::size_t, const std::pair<std::string, std::string>*> places;
    for (const auto& entry : values)
        if (const std::size_t at = baseText_.find(entry.first); !entry.first.empty() && at != std::string::npos)
            places.emplace(at, &entry);

    std::string html;
    std::size_t copied = 0;
    for (const auto& [at, entry] : places) {
        if (at < copied)
            continue;
        html.append(baseText_, copied, at - copied).append(display::escapeHtml(entry->second));
        copied = at + entry->first.size();
    }
    field_->setHtmlText(html.append(baseText_, copied));
}

} // namespace toolkit
