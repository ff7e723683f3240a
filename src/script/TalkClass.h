#pragma once

#include "script/Keyword.h"

namespace script {

/// What a talk row does: the word in its `CLASS` column.
enum class TalkClass {
    NONE,            ///< An empty cell, or a word that means nothing here.
    SERIF,           ///< A spoken line.
    SERIF_BIG,       ///< A line in large letters.
    SELECT,          ///< An option. The player thinks.
    YOYU_SELECT,     ///< An option. The player thinks, composed.
    SONOMAMA_SELECT, ///< An option. The player stays as he is.
    SELECT_NEXT,     ///< An option that is not spoken when taken.
    SELECT_AND_ITEM,
    KANOJO_CHANGE, ///< Another heroine takes slot 2.
    WAIT,
    BACKGROUND,
    BACKGROUND_FRAME,
    BACKGROUND_PLAY,
    CLEAR,
    NORMAL,
    BAD,
    DRAW,
    RELEASE, ///< A secret clear.
    NOT_CLEAR,
    ESCAPE,
    SP_ESCAPE,
    AD_VIEW,
    OPEN_HEADFOOT,
    CLOSE_HEADFOOT,
    NEXT_STAGE,  ///< Names the start of the next round.
    NEXT_STAGE2, ///< The same.
    NEXT_ROUND,  ///< Starts that round.
    SHOW_ITEM,
    SHOW_ITEM2, ///< An item together with the next line.
    SHOW_ITEM3, ///< An item that stays for some taps.
    WIPE,       ///< An inset picture.
};

inline constexpr Keyword<TalkClass> TALK_CLASSES[] = {
    {"serif", TalkClass::SERIF},
    {"serifBig", TalkClass::SERIF_BIG},
    {"select", TalkClass::SELECT},
    {"yoyuSelect", TalkClass::YOYU_SELECT},
    {"sonomamaSelect", TalkClass::SONOMAMA_SELECT},
    {"selectNext", TalkClass::SELECT_NEXT},
    {"selectAndItem", TalkClass::SELECT_AND_ITEM},
    {"kanojoChange", TalkClass::KANOJO_CHANGE},
    {"wait", TalkClass::WAIT},
    {"background", TalkClass::BACKGROUND},
    {"backgroundFrame", TalkClass::BACKGROUND_FRAME},
    {"backgroundPlay", TalkClass::BACKGROUND_PLAY},
    {"CLEAR", TalkClass::CLEAR},
    {"NORMAL", TalkClass::NORMAL},
    {"BAD", TalkClass::BAD},
    {"DRAW", TalkClass::DRAW},
    {"RELEASE", TalkClass::RELEASE},
    {"NOTCLEAR", TalkClass::NOT_CLEAR},
    {"escape", TalkClass::ESCAPE},
    {"specialEscape", TalkClass::SP_ESCAPE},
    {"adView", TalkClass::AD_VIEW},
    {"openHeadFoot", TalkClass::OPEN_HEADFOOT},
    {"closeHeadFoot", TalkClass::CLOSE_HEADFOOT},
    {"NEXTSTAGE", TalkClass::NEXT_STAGE},
    {"NEXTSTAGE2", TalkClass::NEXT_STAGE2},
    {"NEXTROUND", TalkClass::NEXT_ROUND},
    {"showItem", TalkClass::SHOW_ITEM},
    {"showItem2", TalkClass::SHOW_ITEM2},
    {"showItem3", TalkClass::SHOW_ITEM3},
    {"wipe", TalkClass::WIPE},
};

constexpr TalkClass talkClassOf(std::string_view word) {
    return meaningOf(TALK_CLASSES, word);
}

constexpr std::string_view wordOf(TalkClass meaning) {
    return wordOf(TALK_CLASSES, meaning);
}

constexpr bool isLine(TalkClass kind) {
    return kind == TalkClass::SERIF || kind == TalkClass::SERIF_BIG;
}

constexpr bool isOption(TalkClass kind) {
    using enum TalkClass;
    return kind == SELECT || kind == YOYU_SELECT || kind == SONOMAMA_SELECT || kind == SELECT_NEXT;
}

constexpr bool isEscape(TalkClass kind) {
    return kind == TalkClass::ESCAPE || kind == TalkClass::SP_ESCAPE;
}

constexpr bool isNextStage(TalkClass kind) {
    return kind == TalkClass::NEXT_STAGE || kind == TalkClass::NEXT_STAGE2;
}

/// A result row whose `ATTR` is an ending number.
constexpr bool isEnding(TalkClass kind) {
    using enum TalkClass;
    return kind == CLEAR || kind == NORMAL || kind == BAD || kind == DRAW || kind == RELEASE;
}

} // namespace script
