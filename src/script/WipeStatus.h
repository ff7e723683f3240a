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

} // namespace script
