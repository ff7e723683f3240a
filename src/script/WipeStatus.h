#pragma once

#include "script/Keyword.h"

namespace script {

/// What a wipe row does with the inset picture.
enum class WipeStatus {
    NONE, ///< An empty cell, or a word that means nothing here.
    SHOW,
    CLOSE,
    EXTEND,
    SHINK,
};

inline constexpr Keyword<WipeStatus> WIPE_STATUSES[] = {
    {"show", WipeStatus::SHOW},
    {"close", WipeStatus::CLOSE},
    {"extend", WipeStatus::EXTEND},
    {"shink", WipeStatus::SHINK},
};

constexpr WipeStatus wipeStatusOf(std::string_view word) {
    return meaningOf(WIPE_STATUSES, word);
}

constexpr std::string_view wordOf(WipeStatus meaning) {
    return wordOf(WIPE_STATUSES, meaning);
}

/// True for the words that scale the picture over frames. After the others the story goes on at once.
constexpr bool takesTime(WipeStatus kind) {
    return kind == WipeStatus::EXTEND || kind == WipeStatus::SHINK;
}

} // namespace script
