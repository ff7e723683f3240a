#pragma once

#include "display/Transform.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// The pieces between separators, without surrounding blanks and without the empty ones.
std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators = " \t\n");

/// The whole text as a number; nothing if it is anything else.
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);
/// "#rgb" or "#rrggbb".
std::optional<Color> parseColor(std::string_view text);

/// As above, but throwing `Error`.
double requireNumber(std::string_view text);
Color requireColor(std::string_view text);

/// The shortest text that reads back as the number.
std::string formatNumber(double number);
/// "#RRGGBB".
std::string formatColor(Color color);
/// The text in double quotes, for a message.
std::string inQuotes(std::string_view text);

} // namespace display
