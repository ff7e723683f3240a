#pragma once

#include "display/TextLayout.h"

#include <string>
#include <string_view>

namespace display {

/// Makes any text safe to put into a field's HTML.
std::string escapeHtml(std::string_view text);

/// Plain text in the style's colour and size.
Letters plainLetters(std::string_view text, const TextStyle& style);
/// HTML text, starting from the style's colour and size. Malformed markup is read as far as it makes sense.
Letters parseHtml(std::string_view html, const TextStyle& style);
std::string writeHtml(const Letters& letters, const TextStyle& style);

} // namespace display
