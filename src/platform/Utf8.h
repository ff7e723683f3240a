#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The characters of a UTF-8 text. A byte that fits no character reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(char32_t character);
std::string encodeUtf8(std::u32string_view characters);

} // namespace platform
