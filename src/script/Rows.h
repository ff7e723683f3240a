#pragma once

#include "script/Cell.h"
#include "script/CharacterClass.h"
#include "script/TalkClass.h"

#include <vector>

namespace script {

/// The columns of a talk row.
enum class TextID { BODY, SE, BGM, SPEAKER, BACKGROUND, CLASS, ATTR, ATTR2, ATTR3 };
/// The columns of an ending row.
enum class EndingList { TITLE, COMMENT, RARITY, START_NAME, SPEAKER, SERIF };
/// The columns of an effect row.
enum class CharaAttr { CLASS, CHARA_NO, ATTR, ATTR2 };

inline const Cell MISSING_CELL;

/// A row of the stage file, indexed by its own kind of column. A column that it lacks reads as missing.
template <class Column>
struct Row {
    std::vector<Cell> cells;

    const Cell& operator[](Column column) const {
        const auto index = static_cast<std::size_t>(column);
        return index < cells.size() ? cells[index] : MISSING_CELL;
    }
};

/// One step of a story: a line, an option, a change of scene or a result.
struct TalkRow : Row<TextID> {
    TalkClass talkClass() const { return talkClassOf((*this)[TextID::CLASS].text()); }
};

/// One thing that happens to the characters when a talk row runs.
struct EffectRow : Row<CharaAttr> {
    CharacterClass characterClass() const { return characterClassOf((*this)[CharaAttr::CLASS].text()); }
};

using EndingRow = Row<EndingList>;

} // namespace script
