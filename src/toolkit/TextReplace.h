#pragma once

#include "display/TextField.h"

#include <string>
#include <utility>
#include <vector>

namespace toolkit {

/// Fills placeholders such as "NO:" in a field's HTML text, as often as needed.
class TextReplace {
public:
    /// Without a `baseText`, the field's present HTML text is the pattern.
    explicit TextReplace(display::TextField& targetTextField, std::string baseText = {});

    /// Puts each value, as plain text, where its key first stands in the pattern.
    void replace(const std::vector<std::pair<std::string, std::string>>& values);

private:
    std::shared_ptr<display::TextField> field_;
    std::string baseText_;
};

} // namespace toolkit
