/*
 * Checks the shape of a linked story after `rehearse` has set the `reached` flags. Most checks
 * search the graph of rows with `decisionsFrom`, which serves both to count decisions and to tell
 * which rows can be reached at all. The replay checks instead let `script::BranchMapManager` walk
 * the finished tables and match the names it gives back to rows through `byName_`. They run only
 * if no route number falls, since a fall would upset every replay.
 */
#include "screenplay/Checks.h"

#include "script/BranchMapManager.h"
#include "story/StageRules.h"

namespace screenplay {

namespace {

constexpr int LEAST_OWN_LINES = 6;
constexpr int LEAST_DECISIONS = 3;

using Path = std::vector<const Row*>;

/// How few choices and escapes lie on the way to each row that can be reached from `start`.
std::map<const Row*, int> decisionsFrom(const Row* start) {
    // A row goes back on the stack whenever a cheaper way to it turns up, so the final counts are
    // the smallest. Going round a loop never lowers a count, so the search ends.
    std::map<const Row*, int> least{{start, 0}};
    for (Path open{start}; !open.empty();) {
        const Row* row = open.back();
        open.pop_back();
        // A row's own decision counts for the rows after it, not for itself: if `start` asks, it
        // has 0 and its successors have 1.
        const int count = least[row] + (row->asks() || script::isEscape(row->kind));
        for (const Row* next : row->successors())
            if (const auto [entry, isNew] = least.emplace(next, count); isNew || count < entry->second) {
                entry->second = count;
                open.push_back(next);
            }
    }
    return least;
}

/// What the route tree compares: the name without its sequence and the last digit of its route.
std::string_view tensOf(const Row& row) {
    // Drops the last four characters, so a name of nine keeps five. Names must have at least four.
    return std::string_view(row.name).substr(0, row.name.size() - 4);
}

class RouteCheck {
public:
    RouteCheck(const Screenplay& play, const script::StageScript& tables, Report& report)
        : play_(play), tables_(tables), report_(report) {
        for (const Route& route : play.routes)
            for (const Row& row : route.rows)
                byName_[row.name] = &row;
    }

    void run() {
        bool rising = true;
        for (const Route& route : play_.routes) {
            checkReached(route);
            for (const Row& row : route.rows)
                rising &= checkRising(route, row);
        }
        checkWaysOut();
        checkDecisions();
        // A falling number loses endings from the tree; once is enough to say so.
        if (rising)
            checkReplays();
    }

private:
    void checkReached(const Route& route) const {
        if (!route.rows.empty() && !route.rows.back().reached)
            report_.refuse(route.line, "this route is never reached");
        for (const Row& row : route.rows)
            if (row.cues.snap && route.exit != Route::Exit::Ending)
                report_.refuse(row.line, "`snap` belongs in the route that holds the ending");
    }

    bool checkRising(const Route& route, const Row& row) const {
        bool rising = true;
        for (std::size_t index = 0; index < row.next.size(); ++index) {
            const Row& next = *row.next[index];
            // The prefixes are compared as text, and equal ones pass. A step to a lower prefix is
            // also let through if the next row can lead back to this one, because it is then part
            // of a loop.
            if (tensOf(next) >= tensOf(row) || decisionsFrom(&next).contains(&row))
                continue;
            // The fault goes to the lead with the same index as the successor, or to the row's own
            // line if there is no such lead.
            report_.refuse(index < route.leads.size() ? route.leads[index].line : row.line,
                           "the tens digit of the route falls from " + row.name + " to " + next.name +
                               ", so a replay would lose its way; give the later route a higher number");
            rising = false;
        }
        return rising;
    }

    /// The player must never be caught in a loop.
    void checkWaysOut() const {
        for (const Route& route : play_.routes) {
            if (route.rows.empty() || !route.rows.front().reached)
                continue;
            // One ending anywhere ahead is enough, so a loop passes as long as some way leads out
            // of it.
            if (std::ranges::none_of(decisionsFrom(&route.rows.front()),
                                     [](const auto& entry) { return script::isEnding(entry.first->kind); }))
                report_.refuse(route.line, "no way leads from this route to an ending");
        }
    }

    void checkDecisions() const {
        // Counted from the main start only; an ending that cannot be reached from there is passed
        // over. A clear behind two choices and one escape has 3 and passes, while one with a way
        // of 2 is refused.
        const auto decisions = decisionsFrom(play_.start);
        for (const auto& [number, ending] : play_.endings) {
            const auto found = decisions.find(ending.row);
            const TalkClass kind = ending.row->kind;
            if (found != decisions.end() && found->second < LEAST_DECISIONS &&
                (kind == TalkClass::CLEAR || kind == TalkClass::RELEASE))
                report_.refuse(ending.row->line, "a clear takes at least three decisions, but this one can be "
                                                 "reached with " +
                                                     std::to_string(found->second));
        }
    }

    /// The rows that a replay of the ending shows. Empty, and reported, if it does not arrive.
    Path replay(int number, const Ending& ending) const {
        // The hidden ending is replayed from the hidden start, if there is one, and all others
        // from the main start.
        const bool hidden = play_.hiddenStart && number == story::HIDDEN_ENDING;
        script::BranchMapManager tree((hidden ? play_.hiddenStart : play_.start)->name, tables_.branchMap,
                                      tables_.textList);
        // `at` throws for a name that no route holds, so the tables must be made from this same
        // screenplay.
        Path path{byName_.at(tree.currentBranch()->talkname())};
        while (path.back() != ending.row) {
            const Row* next = byName_.at(tree.autoNextBranch(number)->talkname());
            // No row may come twice, which also bounds the walk by the number of rows. Getting the
            // same row again at once means that the replay stands still; an earlier one means a
            // circle.
            if (std::ranges::count(path, next)) {
                report_.refuse(
                    ending.row->line,
                    "a replay of this ending would " +
                        std::string(next == path.back() ? "stop" : "go round in circles") + " at line " +
                        std::to_string(next->line) +
                        "; it needs a way without `@advert`, with every loop listed after the way out");
                return {};
            }
            path.push_back(next);
        }
        return path;
    }

    void checkReplays() const {
        std::map<int, Path> replays;
        std::map<const Row*, int> showings;
        // All replays must be counted before any is judged, because `showings` says how many
        // endings show a row. A path holds a row only once, so a count of 1 means that the line
        // belongs to one ending.
        for (const auto& [number, ending] : play_.endings)
            if (ending.row->reached)
                for (const Row* row : replays[number] = replay(number, ending))
                    ++showings[row];

        for (const auto& [number, path] : replays) {
            const auto own = std::ranges::count_if(
                path, [&](const Row* row) { return row->isSpoken() && showings[row] == 1; });
            // An empty path was already reported by `replay`. With 40 spoken lines of which 5 are
            // shown by no other ending, the ending is refused; with 6 it passes.
            if (!path.empty() && own < LEAST_OWN_LINES)
                report_.refuse(path.back()->line, "an ending needs six lines that no other has; this one has " +
                                                      std::to_string(own));
        }
        if (play_.hiddenStart)
            checkHiddenStory();
    }

    void checkHiddenStory() const {
        const auto open = decisionsFrom(play_.start);
        const auto hidden = decisionsFrom(play_.hiddenStart);
        // The test turns round with the ending: the hidden one must not be reachable from the main
        // start, and the others must not be reachable from the hidden start.
        for (const auto& [number, ending] : play_.endings)
            if ((number == story::HIDDEN_ENDING ? open : hidden).contains(ending.row))
                report_.refuse(ending.row->line,
                               "the hidden story leads to ending 10 alone, and nothing else does");
    }

    const Screenplay& play_;
    const script::StageScript& tables_;
    Report& report_;
    std::map<std::string, const Row*> byName_;
};

} // namespace

// Needs `play.start` to be set, since the searches read that row without asking.
void checkRoutes(const Screenplay& play, const script::StageScript& tables, Report& report) {
    RouteCheck(play, tables, report).run();
}

} // namespace screenplay
