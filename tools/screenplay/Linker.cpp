/*
 * Joins the parsed routes into one graph of rows, then names the rows. The linker maps numbers and
 * names to routes, marks the rows where a story or round starts, and puts carriers and option rows
 * in place. Only then does it chain neighbouring rows and tie each route's last row to what its
 * exit leads to. Links are raw pointers into the `std::list` of each route, so inserting or
 * erasing other rows leaves them valid. Naming works on the linked graph and moves links off idle
 * carriers before it erases them.
 */
#include "screenplay/Linker.h"

#include "screenplay/Words.h"
#include "script/StageFile.h"

namespace screenplay {

namespace {

using Exit = Route::Exit;

constexpr int FIRST_ROUTE = 1;
constexpr int HIDDEN_ROUTE = 15;
constexpr std::size_t MOST_OPTIONS = 6;
/// The sequence in a talk name has two digits.
constexpr int MOST_ROWS = 99;

class Linker {
public:
    Linker(Screenplay& play, Report& report) : play_(play), report_(report) {}

    bool run() {
        for (Route& route : play_.routes)
            enrol(route);
        if (play_.prologue.rows.empty())
            refuse(1, "the stage needs a `== prologue`");
        // The starts are fixed while each route still begins with its own row. `placeOptions`
        // later puts option rows in front, and compares with these pointers to keep them off a
        // start.
        play_.start = startOf(FIRST_ROUTE);
        if (play_.stageNo == script::HIDDEN_STORY_STAGE)
            play_.hiddenStart = startOf(HIDDEN_ROUTE);
        for (Route& route : play_.routes)
            if (Row* start = route.exit == Exit::Round ? entryOf(route.leads.front()) : nullptr)
                start->starts = true;

        // This and the next pass change the row lists, so both run before `chain` derives the
        // links from neighbours. The starts are marked by now, which `dressBeforeQuestion` relies
        // on.
        for (Route& route : play_.routes)
            if (route.exit == Exit::Choice)
                dressBeforeQuestion(route);
        for (Route& route : play_.routes)
            if (route.exit == Exit::Choice)
                placeOptions(route);
        chain(play_.prologue);
        for (Route& route : play_.routes)
            chain(route);
        // The exits come after all chaining, because `linkSpots` reads the `next` of rows in other
        // routes.
        for (Route& route : play_.routes)
            linkExit(route);
        return whole_;
    }

private:
    // Also makes `run` answer false. A mistake that still leaves the rows joined goes to `report_`
    // directly and does not touch `whole_`.
    void refuse(int line, std::string message) {
        report_.refuse(line, std::move(message));
        whole_ = false;
    }

    // Files the route under its number and, if it has one, its name. On a clash the earlier route
    // keeps the key, and the message gives its line.
    void enrol(Route& route) {
        for (const std::string& key : {std::to_string(route.number), route.name})
            if (!key.empty() && !byName_.emplace(key, &route).second)
                refuse(route.line, "route " + code(key) + " stands on line " +
                                       std::to_string(byName_[key]->line) + " already");
    }

    Route* targetOf(const Lead& lead) {
        if (const auto found = byName_.find(lead.target); found != byName_.end())
            return found->second;
        refuse(lead.line, "there is no route " + code(lead.target));
        return nullptr;
    }

    Row* startOf(int number) {
        Route* route = targetOf({1, std::to_string(number)});
        if (!route)
            return nullptr;
        if (route->rows.empty()) {
            refuse(route->line, "a story starts on a spoken line");
            return nullptr;
        }
        route->rows.front().starts = true;
        return &route->rows.front();
    }

    /// Where a jump lands: past the route's option, and past routes that only jump on.
    Row* entryOf(const Lead& first) {
        const Lead* lead = &first;
        // A path without repeats visits each route at most once. With three routes, a fourth
        // lookup that still finds only a jump proves a circle.
        for (std::size_t hops = 0; hops <= play_.routes.size(); ++hops) {
            Route* route = targetOf(*lead);
            if (!route)
                return nullptr;
            for (Row& row : route->rows)
                if (!script::isOption(row.kind))
                    return &row;
            // Answers null without a message of its own; `follow` turns that into a failed link.
            if (route->exit != Exit::Jump)
                return nullptr;
            lead = &route->leads.front();
        }
        refuse(first.line, "these jumps go round in a circle");
        return nullptr;
    }

    /// A rollback runs the question again, so an extra who first shows on it is brought in by the row before.
    static void dressBeforeQuestion(Route& route) {
        // The row that starts a story or round must remain the one that is entered, so no carrier
        // goes before it.
        if (route.rows.empty() || route.rows.back().starts)
            return;
        auto before = std::prev(route.rows.end());
        Row carrier{.line = before->line, .kind = TalkClass::BACKGROUND, .carrier = true};
        for (const FigureCue& cue : before->cues.figures)
            if (cue.extra > 0 && cue.shows())
                carrier.cues.figures.push_back(
                    {.slot = cue.slot, .name = cue.name, .extra = cue.extra, .restore = true});
        // An item row needs its spoken line directly after it, as `chain` checks, so the carrier
        // goes before the pair.
        if (before != route.rows.begin() && std::prev(before)->kind == TalkClass::SHOW_ITEM2)
            --before;
        if (!carrier.cues.figures.empty())
            route.rows.insert(before, std::move(carrier));
    }

    // Moves each option row out of its lead to the front of the route that it leads to, and
    // remembers it for `linkExit`. A route can take one option only: if two options lead to route
    // 5, the second finds an option row in front and is refused. A target that holds only a jump
    // gets the option as its single row, which the jump then links onward.
    void placeOptions(Route& asking) {
        if (asking.leads.size() < 2 || asking.leads.size() > MOST_OPTIONS)
            report_.refuse(asking.rows.empty() ? asking.line : asking.rows.back().line,
                           "a question has from two to six options");
        for (Lead& lead : asking.leads) {
            Route* route = targetOf(lead);
            if (!route)
                continue;
            const Row* first = route->rows.empty() ? nullptr : &route->rows.front();
            if (first && (script::isOption(first->kind) || first == play_.start || first == play_.hiddenStart))
                refuse(lead.line, "an option needs a route of its own, and " + code(lead.target) +
                                      " is taken; lead it to a new route that holds only " +
                                      code("-> " + lead.target));
            else
                options_[&asking].push_back(&route->rows.emplace_front(std::move(*lead.row)));
        }
    }

    void chain(Route& route) {
        Row* before = nullptr;
        for (Row& row : route.rows) {
            if (before)
                before->next = {&row};
            before = &row;
        }
        // This runs before the exits are linked, so an item row at the end of a route is refused
        // even if the route jumps to a spoken line.
        for (const Row& row : route.rows)
            if (row.kind == TalkClass::SHOW_ITEM2 && (row.next.empty() || !script::isLine(row.next[0]->kind)))
                report_.refuse(row.line, "a spoken line must follow `@item N talk` directly");
    }

    void linkExit(Route& route) {
        if (route.exit == Exit::None)
            return refuse(route.line,
                          "this route runs out; end it in a jump, a choice, an escape or an ending");
        // A route with nothing but a jump has no row to link, as `entryOf` passes through it. The
        // call here is made only for its messages about a missing target or a circle.
        if (route.rows.empty()) {
            if (route.exit == Exit::Jump)
                entryOf(route.leads.front());
            return;
        }

        Row& last = route.rows.back();
        switch (route.exit) {
        case Exit::Jump:
            return follow(last, entryOf(route.leads.front()));
        case Exit::Choice:
            last.next = options_[&route];
            return;
        case Exit::Search:
            return linkSpots(route);
        case Exit::Round:
            return linkRound(route);
        case Exit::Advert:
            // It has no next row, so that no replay goes through it.
            last.goesOnAt = entryOf(route.leads.front());
            return;
        case Exit::Ending:
        case Exit::None:
            return;
        }
    }

    void follow(Row& row, Row* next) {
        if (next)
            row.next.push_back(next);
        else
            whole_ = false;
    }

    void linkSpots(Route& route) {
        // Taken before the loop, which may append advert rows and so change what `back()` gives.
        Row& last = route.rows.back();
        if (route.leads.size() < (last.overPicture ? 1 : 2))
            refuse(last.line, "an escape needs two `+ route` spots, or a line over the picture and one spot");
        for (Lead& lead : route.leads) {
            // A lead with a row of its own is an advert spot. Its row is appended after `chain`
            // has run, so it is reached from `last` alone.
            Row* spot = lead.row ? &route.rows.emplace_back(std::move(*lead.row)) : entryOf(lead);
            // One picture may give way to the next with no glimpse of the stage between.
            if (spot && spot->carrier && !spot->cues.hasEffects() && script::isEscape(spot->next.front()->kind))
                spot = spot->next.front();
            follow(last, spot);
        }
    }

    void linkRound(Route& route) {
        Row* start = entryOf(route.leads.front());
        // The game reads both words for a next-stage row alike. A stage's first round is written with the plain
        // one and every later round with the other, so that the stage file uses its whole vocabulary.
        for (Row& row : route.rows) {
            if (script::isNextStage(row.kind)) {
                // The start of the round is stored here as well as in the `next` of the closing
                // fight row, which `follow` sets below.
                row.goesOnAt = start;
                row.kind = rounds_++ == 0 ? TalkClass::NEXT_STAGE : TalkClass::NEXT_STAGE2;
            }
        }
        if (route.rows.back().kind != TalkClass::NEXT_ROUND)
            refuse(route.leads.front().line, "the talk after `@round` ends in `@fight`, in the same route");
        follow(route.rows.back(), start);
    }

    Screenplay& play_;
    Report& report_;
    std::map<std::string, Route*> byName_;
    // Filled by `placeOptions` in the order of the source and read by `linkExit`.
    std::map<const Route*, std::vector<Row*>> options_;
    bool whole_ = true;
    // Counts over all routes, so only the first next-stage row linked in the whole stage gets the
    // plain word.
    int rounds_ = 0;
};

// Goes by `effects`, not by `cues`: a carrier that has cues but no effects counts as idle. A
// starting row is kept in any case, so `play.start` and `play.hiddenStart` stay valid.
bool isIdle(const Row& row) {
    return row.carrier && row.effects.empty() && !row.starts;
}

void skipIdle(Row*& row) {
    while (row && isIdle(*row) && !row->next.empty())
        row = row->next.front();
}

} // namespace

bool link(Screenplay& play, Report& report) {
    return Linker(play, report).run();
}

void nameRows(Screenplay& play, Report& report) {
    std::vector<Route*> routes{&play.prologue};
    for (Route& route : play.routes)
        routes.push_back(&route);

    // Links cross from route to route, so all of them are moved on before the loop below erases
    // the first row.
    for (Route* route : routes) {
        for (Row& row : route->rows) {
            std::ranges::for_each(row.next, skipIdle);
            skipIdle(row.goesOnAt);
        }
    }
    const std::string stage = std::to_string(play.stageNo);
    for (Route* route : routes) {
        route->rows.remove_if(isIdle);
        // In stage 3, the first row of the prologue becomes `p_3_01` and the fourth row of route
        // 12 becomes `3_12_04`.
        const std::string prefix =
            route == &play.prologue ? "p_" + stage + "_" : stage + "_" + std::to_string(route->number) + "_";
        int count = 0;
        for (Row& row : route->rows) {
            // Tests for exactly the hundredth row, so that an overlong route is reported once and
            // not for each further row.
            if (++count == MOST_ROWS + 1)
                report.refuse(row.line, "a route holds at most 99 rows; go on in another");
            row.name = prefix + (count < 10 ? "0" : "") + std::to_string(count);
        }
    }
}

} // namespace screenplay
