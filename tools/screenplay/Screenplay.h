#pragma once

#include "script/Rows.h"

#include <algorithm>
#include <list>
#include <map>
#include <optional>

namespace screenplay {

using script::CharacterClass;
using script::TalkClass;

inline constexpr int PLAYER_SLOT = 1;
inline constexpr int HEROINE_SLOT = 2;
/// Where slots 3 and 4 wait until they are placed.
inline constexpr int WINGS_X = -1000;

/// What one cue asks of the figure in one slot.
struct FigureCue {
    struct Move {
        CharacterClass pace;
        int from;
        int to;
    };

    int slot = 0;
    std::string name{}; ///< As written, for messages.
    /// Who is meant: the number of an extra's picture, 0 for the slot's own figure, nothing for whoever is
    /// there.
    std::optional<int> extra{};

    std::string look{}; ///< A label, or a frame in digits.
    int gag = 0;
    int gagFrom = 0;
    int within = 0;
    CharacterClass clothes = CharacterClass::NONE;
    bool restore = false;
    bool vacate = false; ///< Takes away gag and extra alike. Only the compiler asks for this.

    std::string motion{};
    bool loop = false;
    bool still = false;
    std::optional<int> x{};
    std::optional<int> y{};
    std::optional<Move> move{};
    std::optional<int> flip{}; ///< 0 turns it round.
    bool front = false;
    bool hide = false;

    bool shows() const { return gag || (!within && !look.empty()) || !motion.empty(); }
};

/// All the cues of one row.
struct Cues {
    std::vector<FigureCue> figures;
    std::string se;
    std::string bgm;
    std::string back;
    std::string fx;
    bool keepFx = false;
    std::optional<bool> swim;
    bool hold = false;
    bool big = false;
    bool snap = false;
    int speed = 0;
    int from = 0;

    bool hasEffects() const { return !figures.empty() || !fx.empty() || swim; }
    bool anyFigure(auto test) const { return std::ranges::any_of(figures, test); }
};

/// A talk row on its way from the screenplay to the stage file.
struct Row {
    int line = 0;
    TalkClass kind = TalkClass::NONE;
    std::string text{};
    int speaker = 0;
    script::Cell background{};
    script::Cell attr{};
    script::Cell attr2{};
    script::Cell attr3{};
    int heroine = 0; ///< Whom a background row brings in.
    Cues cues{};

    /// It does nothing but run the effects that the row after it cannot. Dropped if there turn out to be none.
    bool carrier = false;
    bool overPicture = false; ///< The line spoken over an escape picture.

    // Filled in by the linker.
    bool starts = false; ///< A story or a round starts here, so its effects run twice.
    std::vector<Row*> next{};
    Row* goesOnAt = nullptr; ///< The row that a next-stage or advert row names.

    // Filled in by the rehearsal.
    bool reached = false;
    bool inChat = false;
    std::vector<script::EffectRow> effects{};

    std::string name{};

    bool asks() const { return script::isLine(kind) && !next.empty() && script::isOption(next.front()->kind); }
    /// It puts its text into the talk window, and waits for a tap.
    bool isSpoken() const {
        return script::isLine(kind) || (script::isOption(kind) && kind != TalkClass::SELECT_NEXT);
    }
    /// The rows that the player may come to from this one.
    std::vector<Row*> successors() const {
        return kind == TalkClass::AD_VIEW && goesOnAt ? std::vector{goesOnAt} : next;
    }
};

/// Whether the interpreter runs the character effects of such a row.
constexpr bool runsEffects(TalkClass kind) {
    using enum TalkClass;
    return !script::isEscape(kind) && kind != SELECT_NEXT && kind != BACKGROUND_FRAME && kind != WIPE &&
           kind != CLOSE_HEADFOOT && kind != AD_VIEW && kind != NEXT_ROUND;
}

/// One way out of a route.
struct Lead {
    int line = 0;
    std::string target; ///< A route's number or name.
    /// An option, which becomes the first row of the target; or a poster, which has no target.
    std::optional<Row> row{};
};

struct Route {
    enum class Exit { None, Jump, Choice, Search, Round, Advert, Ending };

    int line = 0;
    int number = 0; ///< 0 for the prologue.
    std::string name{};
    std::list<Row> rows{};
    Exit exit = Exit::None;
    std::vector<Lead> leads{};
};

struct Ending {
    /// A text of the ending's card, with the line on which it starts.
    struct Text {
        std::string text;
        int line = 0;
    };

    const Route* route = nullptr;
    const Row* row = nullptr;
    int rarity = 0;
    Text title{};
    Text comment{};
    Text said{};
};

/// One stage as its writer set it down. Rows point at one another, so it stays where it was made.
struct Screenplay {
    explicit Screenplay(int number) : stageNo(number) {}
    Screenplay(const Screenplay&) = delete;
    Screenplay& operator=(const Screenplay&) = delete;

    int stageNo;
    std::string title;
    Route prologue;
    std::list<Route> routes;
    std::map<int, Ending> endings;

    // Filled in by the linker.
    Row* start = nullptr;
    Row* hiddenStart = nullptr;
};

} // namespace screenplay
