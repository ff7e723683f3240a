#pragma once

#include "script/Keyword.h"

namespace script {

/// What an effect row does to the characters.
enum class CharacterClass {
    NONE, ///< An empty cell, or a word that means nothing here.
    ANIMATION,
    LOOP_ANIMATION,
    CHANGE_CHARA, ///< Shows the slot with another look.
    MOVE_TO,
    SLOW_MOVE_TO,
    QUICK_MOVE_TO,
    MOVE_TO_LEFT,
    UP_DOWN_MOVE,
    FRONT,
    SP_CHARA,
    SP_FOREGROUND_CHARA,
    IN_CHARA,
    OUT_CHARA,
    WAIT_ANIMATION,
    VISIBLE_CHARA, ///< Only ever hides.
    REVERSE,
    EFFECT,
    RESTORE,
    SWIM_ON,
    SWIM_OFF,
};

inline constexpr Keyword<CharacterClass> CHARACTER_CLASSES[] = {
    {"animation", CharacterClass::ANIMATION},
    {"loopAnimation", CharacterClass::LOOP_ANIMATION},
    {"changeChara", CharacterClass::CHANGE_CHARA},
    {"moveTo", CharacterClass::MOVE_TO},
    {"slowMoveTo", CharacterClass::SLOW_MOVE_TO},
    {"quickMoveTo", CharacterClass::QUICK_MOVE_TO},
    {"moveToLeft", CharacterClass::MOVE_TO_LEFT},
    {"updownmove", CharacterClass::UP_DOWN_MOVE},
    {"front", CharacterClass::FRONT},
    {"SPChara", CharacterClass::SP_CHARA},
    {"SPForegroundChara", CharacterClass::SP_FOREGROUND_CHARA},
    {"InChara", CharacterClass::IN_CHARA},
    {"OutChara", CharacterClass::OUT_CHARA},
    {"waitAnimation", CharacterClass::WAIT_ANIMATION},
    {"visibleChara", CharacterClass::VISIBLE_CHARA},
    {"reverse", CharacterClass::REVERSE},
    {"effect", CharacterClass::EFFECT},
    {"restore", CharacterClass::RESTORE},
    {"swimon", CharacterClass::SWIM_ON},
    {"swimoff", CharacterClass::SWIM_OFF},
};

constexpr CharacterClass characterClassOf(std::string_view word) {
    return meaningOf(CHARACTER_CLASSES, word);
}

constexpr std::string_view wordOf(CharacterClass meaning) {
    return wordOf(CHARACTER_CLASSES, meaning);
}

/// The slots of the play scene count from 1.
inline constexpr int CHARACTER_SLOTS = 4;

/// Whether the row's `CHARA_NO` must name a slot.
constexpr bool needsSlot(CharacterClass kind) {
    using enum CharacterClass;
    return kind != NONE && kind != SP_FOREGROUND_CHARA && kind != WAIT_ANIMATION && kind != EFFECT &&
           kind != SWIM_ON && kind != SWIM_OFF;
}

} // namespace script
