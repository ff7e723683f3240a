/*
 * Checks a whole screenplay against what its stage must contain: prologue, numbered endings,
 * secret clears, an escape and pictures. What contradicts the stage's rules is refused, while a
 * part that is still to be written is reported as unfinished. The ending checks read
 * `play.endings` and the row each entry points to, and `hiddenStart`, which `link` sets, so
 * linking comes first.
 */
#include "screenplay/Checks.h"

#include "screenplay/Words.h"
#include "story/StageRules.h"

#include <set>

namespace screenplay {

using script::Pro;

namespace {

// Indexed by stage number, with entry 0 as filler: stage 5 has 15 endings and stage 14 has 37.
constexpr Pro::ByStage ENDING_COUNTS{0, 12, 12, 12, 12, 15, 12, 12, 17, 12, 14, 10, 11, 12, 37};
constexpr int LEAST_PROLOGUE_LINES = 10;
constexpr std::size_t LEAST_PROLOGUE_PICTURES = 3;

/// The secret clears, on which the unlocking of the last two stages depends.
constexpr struct {
    // `{5, 15, 13}` means that ending 15 of stage 5 opens stage 13. The search takes the first
    // match, so a stage can have one entry only.
    int stageNo;
    int endNo;
    int opens;
} SECRETS[] = {{5, 15, 13}, {10, 14, 13}, {12, 9, 13}, {13, 12, 14}};

void checkPrologue(const Screenplay& play, const Site& site) {
    const std::list<Row>& rows = play.prologue.rows;
    // The stage's first prologue picture counts without being named, so two others are enough to
    // reach three.
    std::set<std::string> pictures{"Prolog" + std::to_string(play.stageNo) + "_1"};
    // On a row that is not a background row, a picture counts only if its name has an underscore.
    for (const Row& row : rows)
        if (const std::string& picture = row.background.text();
            !picture.empty() && (row.kind == TalkClass::BACKGROUND || picture.find('_') != picture.npos))
            pictures.insert(picture);
    if (std::ranges::count_if(rows, &Row::isSpoken) < LEAST_PROLOGUE_LINES ||
        pictures.size() < LEAST_PROLOGUE_PICTURES)
        site.unfinished("a prologue has at least ten lines over three pictures");
}

void checkSecrets(const Screenplay& play, Report& report) {
    const auto* secret =
        std::ranges::find_if(SECRETS, [&](auto entry) { return entry.stageNo == play.stageNo; });
    // Must be tested before `secret` is read, as it points past the table for a stage without an
    // entry.
    const bool hasSecret = secret != std::end(SECRETS);
    // Looks only at endings that are written. If the secret one is absent, `checkEndings` reports
    // the gap in the numbers.
    for (const auto& [number, ending] : play.endings) {
        const bool isSecret = ending.row->kind == TalkClass::RELEASE;
        if (hasSecret && number == secret->endNo) {
            if (!isSecret || ending.row->attr2.toInt() != secret->opens)
                report.refuse(ending.row->line,
                              "the game counts on " + code("@secret " + std::to_string(number) + " opens " +
                                                           std::to_string(secret->opens)));
        } else if (isSecret) {
            report.refuse(ending.row->line, "the game has no secret clear under this number");
        }
    }
}

void checkEndings(const Screenplay& play, Report& report) {
    const int count = ENDING_COUNTS.at(play.stageNo);
    const bool wantsNormal = !Pro::lists(Pro::NON_NORMAL, play.stageNo);
    bool hasNormal = false;
    // Starts with the heroine of each ending number, and loses one whenever a `@clear` is found
    // for her. Whoever remains has no clear yet.
    std::set<int> heroinesToWin;
    for (int endNo = 1; endNo <= count; ++endNo)
        heroinesToWin.insert(story::heroineOfClear(play.stageNo, endNo));

    // Relies on the endings coming in ascending order. With 1, 2 and 4 written, ending 4 is
    // refused because 3 is missing, and the count goes on from 5, so one gap gives one message.
    int expected = 1;
    for (const auto& [number, ending] : play.endings) {
        const Site site{report, ending.row->line};
        if (number > count)
            site.refuse("this stage has only " + std::to_string(count) + " endings");
        else if (number != expected)
            site.refuse("ending " + std::to_string(expected) +
                        " has no route; endings are numbered without gaps");
        expected = number + 1;

        const TalkClass kind = ending.row->kind;
        hasNormal |= kind == TalkClass::NORMAL;
        if (kind == TalkClass::NORMAL && !wantsNormal)
            site.refuse("this stage has no normal clear");
        // With a hidden story, the clear numbered `HIDDEN_ENDING` does not count for its heroine,
        // who then needs another.
        if (kind == TalkClass::CLEAR && !(play.hiddenStart && number == story::HIDDEN_ENDING))
            heroinesToWin.erase(story::heroineOfClear(play.stageNo, number));
    }

    // Endings missing at the tail are only unfinished: with 1 to 4 of 12 written, this names
    // ending 5. After all twelve, `expected` is 13 and nothing is said.
    if (expected <= count)
        report.unfinished(1, "this stage has " + std::to_string(count) + " endings, but ending " +
                                 std::to_string(expected) + " has no route");
    for (const int heroine : heroinesToWin)
        report.unfinished(1, "the stage needs a `@clear` with heroine " + std::to_string(heroine));
    if (wantsNormal && !hasNormal)
        report.unfinished(1, "the stage needs a `@normal` clear");
}

bool hasEscape(const Screenplay& play) {
    return std::ranges::any_of(play.routes,
                               [](const Route& route) { return route.exit == Route::Exit::Search; });
}

} // namespace

void checkOutline(const Screenplay& play, Pictures& pictures, Report& report) {
    checkPrologue(play, {report, std::max(play.prologue.line, 1)});
    checkEndings(play, report);
    checkSecrets(play, report);
    if (!hasEscape(play) && !story::hasChat(play.stageNo) && play.stageNo != story::LAST_STAGE)
        report.unfinished(1, "the stage needs an `@escape`");

    const std::string stage = std::to_string(play.stageNo);
    // For stage 3 this asks for `StageImage3` and `CollectBack3`, and below for `EndImage3_7` if
    // ending 7 is written.
    for (const char* family : {"StageImage", "CollectBack"})
        pictures.require(family + stage, {report, 1});
    for (const auto& [number, ending] : play.endings)
        pictures.require("EndImage" + stage + "_" + std::to_string(number), {report, ending.row->line});
}

} // namespace screenplay
