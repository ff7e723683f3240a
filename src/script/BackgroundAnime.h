#pragma once

#include "script/Keyword.h"

namespace script {

/// What the background does, beside or instead of a plain swap of its picture.
enum class BackgroundAnime {
    NONE, ///< An empty cell, or a word that means nothing here.
    QUAKE_BACK,
    LEFT_MOVE_BACK,
    RIGHT_MOVE_BACK,
    RIGHT_MOVE_BACK2,
    RIGHT_MOVE_BACK3,
    DARK_BACK,
    DEFAULT_POSITION,
    FADE_OUT_BACK,
    LONG_FADE_OUT_BACK,
    FADE_OUT_WHITE,
    LONG_FADE_OUT_WHITE,
    FADE_IN_BACK,
    LONG_FADE_IN_BACK,
    FADE_IN_OUT_BACK,
    BLACK_OUT,
    REPLACE_FADE,
    LOOP_ANIM_START,
    LOOP_ANIM_STOP,
    BACK_FRAME_INHERIT,
    BACK_FRAME_INHERIT_STOP,
    BACK_FRAME_PLAY,
    BACK_FRAME_STOP,
    FRAME_CHANGE,
    FRAME_NEXT,
};

inline constexpr Keyword<BackgroundAnime> BACKGROUND_ANIMES[] = {
    {"quakeBack", BackgroundAnime::QUAKE_BACK},
    {"leftMoveBack", BackgroundAnime::LEFT_MOVE_BACK},
    {"rightMoveBack", BackgroundAnime::RIGHT_MOVE_BACK},
    {"rightMoveBack2", BackgroundAnime::RIGHT_MOVE_BACK2},
    {"rightMoveBack3", BackgroundAnime::RIGHT_MOVE_BACK3},
    {"darkBack", BackgroundAnime::DARK_BACK},
    {"defaultPosition", BackgroundAnime::DEFAULT_POSITION},
    {"fadeOutBack", BackgroundAnime::FADE_OUT_BACK},
    {"longFadeOutBack", BackgroundAnime::LONG_FADE_OUT_BACK},
    {"fadeOutWhite", BackgroundAnime::FADE_OUT_WHITE},
    {"longFadeOutWhite", BackgroundAnime::LONG_FADE_OUT_WHITE},
    {"fadeInBack", BackgroundAnime::FADE_IN_BACK},
    {"longFadeInBack", BackgroundAnime::LONG_FADE_IN_BACK},
    {"fadeInOutBack", BackgroundAnime::FADE_IN_OUT_BACK},
    {"blackOut", BackgroundAnime::BLACK_OUT},
    {"replaceFade", BackgroundAnime::REPLACE_FADE},
    {"loopAnimStart", BackgroundAnime::LOOP_ANIM_START},
    {"loopAnimStop", BackgroundAnime::LOOP_ANIM_STOP},
    {"backFrameInherit", BackgroundAnime::BACK_FRAME_INHERIT},
    {"backFrameInheritStop", BackgroundAnime::BACK_FRAME_INHERIT_STOP},
    {"backFramePlay", BackgroundAnime::BACK_FRAME_PLAY},
    {"backFrameStop", BackgroundAnime::BACK_FRAME_STOP},
    {"frameChange", BackgroundAnime::FRAME_CHANGE},
    {"frameNext", BackgroundAnime::FRAME_NEXT},
};

constexpr BackgroundAnime backgroundAnimeOf(std::string_view word) {
    return meaningOf(BACKGROUND_ANIMES, word);
}

constexpr std::string_view wordOf(BackgroundAnime meaning) {
    return wordOf(BACKGROUND_ANIMES, meaning);
}

/// True for the keywords that run over frames, which stand together in the list. After the others the story
/// goes on at once.
constexpr bool takesTime(BackgroundAnime kind) {
    return kind >= BackgroundAnime::QUAKE_BACK && kind <= BackgroundAnime::REPLACE_FADE;
}

} // namespace script
