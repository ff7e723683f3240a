#pragma once

#include "script/Keyword.h"

namespace script {

/// What a word in a talk row's `BGM` column asks for.
struct MusicWord {
    enum class Action { Play, FadeIn, Stop, FadeOut };

    Action action = Action::Play;
    std::string_view music; ///< What to play or fade in.
    int msec = 0;           ///< The length of a fade.
};

inline constexpr Keyword<MusicWord> MUSIC_WORDS[] = {
    {"stop", {MusicWord::Action::Stop, "", 0}},
    {"stopFade", {MusicWord::Action::FadeOut, "", 1000}},
    {"stopFade2f", {MusicWord::Action::FadeOut, "", 2000}},
    {"stopFade5f", {MusicWord::Action::FadeOut, "", 5000}},
    {"stopFade10f", {MusicWord::Action::FadeOut, "", 10000}},
    {"stopFade20f", {MusicWord::Action::FadeOut, "", 20000}},
    {"fadebgmVs", {MusicWord::Action::FadeIn, "vs", 1000}},
    {"fadebgmLast", {MusicWord::Action::FadeIn, "last", 1000}},
};

/// Any other word names the music to play; the answer then points into `word`.
constexpr MusicWord musicWordOf(std::string_view word) {
    return meaningOf(MUSIC_WORDS, word, {MusicWord::Action::Play, word, 0});
}

/// What a word in a talk row's `SE` column asks for.
struct SoundWord {
    enum class Action { Play, Repeat, StopRepeat, StopAll };

    Action action = Action::Play;
    std::string_view effect; ///< What to play or repeat.
    int interval = 0;        ///< Frames of rest between repetitions.
};

inline constexpr Keyword<SoundWord> SOUND_WORDS[] = {
    {"loopinterphone", {SoundWord::Action::Repeat, "interphone", 120}},
    {"stopLoop", {SoundWord::Action::StopRepeat, "", 0}},
    {"stop", {SoundWord::Action::StopAll, "", 0}},
};

/// Any other word names the effect to play; the answer then points into `word`.
constexpr SoundWord soundWordOf(std::string_view word) {
    return meaningOf(SOUND_WORDS, word, {SoundWord::Action::Play, word, 0});
}

} // namespace script
