#pragma once

#include <cstddef>
#include <string_view>

namespace script {

/// A word of the stage file with what it means. The game and the screenplay compiler read the same tables of
/// these, so they cannot disagree.
template <class Meaning>
struct Keyword {
    std::string_view word;
    Meaning meaning;
};

template <class Meaning, std::size_t Size>
constexpr Meaning meaningOf(const Keyword<Meaning> (&table)[Size], std::string_view word,
                            Meaning otherwise = {}) {
    for (const auto& keyword : table)
        if (keyword.word == word)
            return keyword.meaning;
    return otherwise;
}

/// Empty for a meaning that has no word.
template <class Meaning, std::size_t Size>
constexpr std::string_view wordOf(const Keyword<Meaning> (&table)[Size], Meaning meaning) {
    for (const auto& keyword : table)
        if (keyword.meaning == meaning)
            return keyword.word;
    return {};
}

} // namespace script
