/*
 * Collects the faults of one stage as messages instead of stopping at the first. `checkStage` runs
 * a `StoryCheck` over the main talk and another over the prologue, then looks at effects, endings
 * and title itself, and all of them append to one list. Within `StoryCheck`, walks from the starts
 * look for rounds without a start, passes over both maps compare rows with branch entries, and a
 * last walk looks for chains that never wait.
 */
#include "script/StageCheck.h"

#include "save/MyFileManager.h"
#include "script/Pro.h"

#include <set>

namespace script {
namespace {

// Endings count from 1, so the highest number is one less than the number of slots.
constexpr int MAX_ENDING_NO = save::MyFileManager::ENDING_SLOTS - 1;
/// The collection has room for two pages a stage; only the last stage may have more.
constexpr int MAX_ENDINGS_BEFORE_LAST_STAGE = 2 * Pro::MAX_ENDING_BUTTONS;
constexpr std::size_t MAX_OPTIONS = 6;
/// Rows that need no tap run inside one another, so even a chain that does end must not be too long.
constexpr int MAX_ROWS_WITHOUT_TAP = 200;

// A name without a row has the class `NONE`, which falls to the default. `checkChains` relies on
// that: once this answers true, the row exists and may be dereferenced.
bool goesOnByItself(TalkClass kind) {
    using enum TalkClass;
    switch (kind) {
    case KANOJO_CHANGE:
    case WAIT:
    case BACKGROUND:
    case BACKGROUND_FRAME:
    case BACKGROUND_PLAY:
    case OPEN_HEADFOOT:
    case CLOSE_HEADFOOT:
    case NEXT_STAGE:
    case NEXT_STAGE2:
    case NEXT_ROUND:
    case SHOW_ITEM3:
    case WIPE:
        return true;
    default:
        return false;
    }
}

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

/// Checks one pair of tables: the main talk of a stage, or its prologue.
class StoryCheck {
public:
    StoryCheck(int stageNo, int endingCount, const TalkTable& rows, const BranchMap& next,
               std::vector<std::string>& faults)
        : stageNo_(stageNo), endingCount_(endingCount), rows_(rows), next_(next), faults_(faults) {}

    void run(const std::vector<std::string>& starts) {
        for (const std::string& start : starts) {
            // A start that only one of the two tables holds passes here, because `checkEntry` or
            // `checkRow` reports the missing half.
            if (!rows_.contains(start) && !next_.contains(start))
                report(start, "the story starts here, but there is no such row");
            checkRoundsFrom(start);
        }
        // Entries must come before rows: `checkEntry` fills `spots_`, and `checkRow` would report
        // the advert spots of escapes if the set were still incomplete.
        for (const auto& [name, names] : next_)
            checkEntry(name, names);
        for (const auto& [name, row] : rows_)
            checkRow(name, row);
        checkChains();
    }

private:
    void report(std::string_view name, const std::string& what) {
        faults_.push_back(placeOfTalk(stageNo_, name) + ": " + what);
    }

    TalkClass classOf(std::string_view name) const {
        const TalkRow* row = findRow(rows_, name);
        return row ? row->talkClass() : TalkClass::NONE;
    }

    void checkEntry(const std::string& name, const std::vector<std::string>& names) {
        if (!rows_.contains(name))
            report(name, "has a branch entry but no row");
        for (const std::string& next : names)
            if (!rows_.contains(next) && !next_.contains(next))
                report(name, "leads to " + quoted(next) + ", which has no row and no branch entry");
        // The first name decides whether the list counts as options. Testing the size first also
        // keeps `front` away from an empty list.
        if (names.size() > MAX_OPTIONS && isOption(classOf(names.front())))
            report(name, "offers more than " + std::to_string(MAX_OPTIONS) + " options");

        // The spots follow the escape row itself, or the one line that is spoken over its picture.
        if (isEscape(classOf(name)))
            for (const std::string& spot : names.size() == 1 ? nextNames(next_, names.front()) : names)
                spots_.insert(spot);
    }

    void checkRow(const std::string& name, const TalkRow& row) {
        // The names of options go into the save, whose lists cannot hold these.
        if (name.empty() || name.find_first_of("\t\n") != name.npos)
            report(name, "a talk name must not be empty or hold a tab or a line feed");
        if (!next_.contains(name)) {
            report(name, "has a row but no branch entry");
            return;
        }

        const TalkClass kind = row.talkClass();
        if ((isOption(kind) || isEscape(kind)) && nextNames(next_, name).empty())
            report(name, "is an option or an escape that leads nowhere");
        if (isEnding(kind))
            checkEnding(name, row[TextID::ATTR].toInt());
        // 0 opens nothing and passes, as do 1 to 14; 15 or -1 is reported.
        if (const int opened = row[TextID::ATTR2].toInt();
            kind == TalkClass::RELEASE && (opened < 0 || opened > StageFile::STAGE_COUNT))
            report(name, "opens stage " + std::to_string(opened) + ", which does not exist");
        // Ending 0 is not collected, so it needs no ending row.
        if (const int endNo = row[TextID::ATTR2].toInt(); isNextStage(kind) && endNo != 0)
            checkEnding(name, endNo);
        // As the spot of an escape, an advert row gives the picture back instead of going on.
        if (const std::string& target = row[TextID::ATTR].text();
            (isNextStage(kind) || (kind == TalkClass::AD_VIEW && !spots_.contains(name))) &&
            !rows_.contains(target))
            report(name, "goes on at " + quoted(target) + ", which has no row");
    }

    // The upper limit is tested first, so a number that breaks both rules gives one message. With
    // 8 ending rows, both 0 and 9 are faults.
    void checkEnding(const std::string& name, int endNo) {
        const std::string ending = "ending " + std::to_string(endNo);
        if (endNo > MAX_ENDING_NO)
            report(name, ending + " is over " + std::to_string(MAX_ENDING_NO));
        else if (endNo < 1 || endNo > endingCount_)
            report(name, ending + " has no ending row");
    }

    /// A round starts at the name that the last next-stage row gave, so one must come first on every path.
    void checkRoundsFrom(const std::string& start) {
        // Stories may loop, so a name is queued only when it enters `seen` for the first time;
        // without that the walk might not end.
        std::set<std::string_view> seen{start};
        for (std::vector<std::string_view> open{start}; !open.empty();) {
            const std::string_view name = open.back();
            open.pop_back();
            const TalkClass kind = classOf(name);
            // A path is followed no further than a next-stage row, which names a start, or an
            // ending. Meeting a next-round row before either is the fault.
            if (kind == TalkClass::NEXT_ROUND)
                report(name, "starts the next round before any row has named its start");
            else if (!isNextStage(kind) && !isEnding(kind))
                for (const std::string& next : nextNames(next_, name))
                    if (seen.insert(next).second)
                        open.push_back(next);
        }
    }

    // Follows the rows from every row in turn until one waits. Two `WAIT` rows that lead to each
    // other raise `count` to 200 and are reported, while a chain of exactly 200 rows passes. The
    // first report ends the check, since other rows of the same chain could repeat it.
    void checkChains() {
        for (const auto& [first, row] : rows_) {
            std::string_view name = first;
            std::string_view roundStart;
            for (int count = 0; goesOnByItself(classOf(name)); ++count) {
                if (count == MAX_ROWS_WITHOUT_TAP) {
                    report(name, "is in a chain of rows that never waits for the player");
                    return;
                }
                const TalkRow& current = *findRow(rows_, name);
                const auto& names = nextNames(next_, name);
                if (isNextStage(current.talkClass()))
                    roundStart = current[TextID::ATTR].text();
                // A next-round row ignores its own branch entry and jumps to the start noted on
                // this walk. If the walk began after the next-stage row, that name is still empty
                // and the walk ends.
                if (current.talkClass() == TalkClass::NEXT_ROUND)
                    name = roundStart;
                else if (!names.empty())
                    name = names.front();
                else
                    break;
                if (name.empty())
                    break;
            }
        }
    }

    int stageNo_;
    int endingCount_;
    const TalkTable& rows_;
    const BranchMap& next_;
    std::vector<std::string>& faults_;
    // Names of escape spots, as views into the strings of `next_`, which must therefore stay
    // unchanged during the check.
    std::set<std::string_view> spots_;
};

} // namespace

std::string placeOfTalk(int stageNo, std::string_view talkName) {
    return "stage " + std::to_string(stageNo) + ", talk " + std::string(talkName);
}

std::vector<std::string> checkStage(int stageNo, const StageScript& stage) {
    std::vector<std::string> faults;
    const std::string place = "stage " + std::to_string(stageNo);
    const int endings = stage.endingCount();

    // Stage 11 must have both "11_1_01" and "11_15_01"; the hidden story is checked as a second
    // start in the same tables.
    std::vector starts{rootName(stageNo)};
    if (stageNo == HIDDEN_STORY_STAGE)
        starts.emplace_back(HIDDEN_STORY_NAME);
    StoryCheck(stageNo, endings, stage.textList, stage.branchMap, faults).run(starts);
    // The prologue is checked against its own tables alone, so its names cannot lead into the main
    // talk. A stage without prologue rows is reported for its missing start.
    StoryCheck(stageNo, endings, stage.prolog, stage.prologChain, faults).run({prologName(stageNo)});

    for (const auto& [name, rows] : stage.serifEffect)
        for (const EffectRow& row : rows)
            if (const int slot = row[CharaAttr::CHARA_NO].toInt();
                needsSlot(row.characterClass()) && (slot < 1 || slot > CHARACTER_SLOTS))
                faults.push_back(placeOfTalk(stageNo, name) + ": the effect " +
                                 quoted(row[CharaAttr::CLASS].text()) + " needs a slot from 1 to 4, not " +
                                 quoted(row[CharaAttr::CHARA_NO].text()));

    // Stage 14 is bound only by the save's slots; in the others a 25th ending is one too many.
    const int mostEndings = stageNo == StageFile::STAGE_COUNT ? MAX_ENDING_NO : MAX_ENDINGS_BEFORE_LAST_STAGE;
    if (endings > mostEndings)
        faults.push_back(place + ": has " + std::to_string(endings) + " endings, but there is room for " +
                         std::to_string(mostEndings));
    // An ending may leave its scene empty, but a scene that is given must be in the main talk, not
    // the prologue.
    for (int endNo = 1; endNo <= endings; ++endNo)
        if (const Cell& scene = stage.ending(endNo)[EndingList::START_NAME];
            !scene.empty() && !stage.textList.contains(scene.text()))
            faults.push_back(placeOfTalk(stageNo, scene.text()) + ": is the scene of ending " +
                             std::to_string(endNo) + ", but there is no such row");

    // The reader pads a short list with default cells, so a `titleR` that holds only the number is
    // caught here too.
    if (stage.titleR[0] == MISSING_CELL || stage.titleR[1] == MISSING_CELL)
        faults.push_back(place + ": \"titleR\" must give its number and its title");
    return faults;
}

} // namespace script
