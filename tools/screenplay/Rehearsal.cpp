/*
 * Plays the story in two passes. `explore` walks every path with a throwaway report and collects
 * in `arrivals_` the distinct scenes that reach each row. `perform` then plays each reached row
 * once, against all of its scenes together, and this time writes to the real row and report. Both
 * the main and the hidden start must be explored before any route is performed, or a row would be
 * judged by only some of its scenes.
 */
#include "screenplay/Rehearsal.h"

#include "screenplay/Openings.h"
#include "screenplay/Take.h"

namespace screenplay {

namespace {

// `prepareRollback` comes last, so it gets the scenes as the row's other cues have left them.
void play(const Take& take) {
    checkWayIsClear(take);
    playSound(take);
    playScenery(take);
    if (runsEffects(take.row.kind)) {
        playFigures(take);
        playOverlay(take);
    }
    if (take.row.asks())
        prepareRollback(take);
}

class Rehearsal {
public:
    Rehearsal(int stageNo, Pictures& pictures) : stageNo_(stageNo), pictures_(pictures) {}

    /// Walks on from a row until no path brings a new scene to any row.
    void explore(Row& first, Scene opening) {
        std::vector<std::pair<Row*, Scene>> open{{&first, std::move(opening)}};
        while (!open.empty()) {
            auto [row, scene] = std::move(open.back());
            open.pop_back();
            // A scene that this row has already seen ends the path here. This is what stops the
            // walk on a loop in the story.
            if (!arrivals_[row].insert(scene).second)
                continue;
            Report unheard;
            // Playing a row can overwrite it, as `playFrameRow` does when it puts a frame in place
            // of a label. The copy keeps the writer's words for the next scene and for `perform`.
            Row standIn = *row;
            Scenes scenes{std::move(scene)};
            play({stageNo_, pictures_, {unheard, 0}, standIn, scenes});
            for (Row* next : row->successors())
                open.emplace_back(next, scenes.front());
        }
    }

    /// Answers the scenes that the route's last row leaves.
    Scenes perform(Route& route, Report& report) {
        // Declared outside the loop because the last row's scenes are the answer. It is empty if
        // that row is not reached.
        Scenes scenes;
        for (Row& row : route.rows) {
            scenes.assign(arrivals_[&row].begin(), arrivals_[&row].end());
            row.reached = !scenes.empty();
            if (row.reached)
                play({stageNo_, pictures_, {report, row.line}, row, scenes});
        }
        return scenes;
    }

private:
    int stageNo_;
    Pictures& pictures_;
    std::map<const Row*, std::set<Scene>> arrivals_;
};

} // namespace

void rehearse(Screenplay& play, Pictures& pictures, Report& report) {
    checkRepeatedRows(play, report);
    setOpenings(play);

    Rehearsal rehearsal(play.stageNo, pictures);
    const Scene fresh = Scene::atStart(play.stageNo);
    if (play.start) {
        pictures.require(fresh.background, {report, play.start->line});
        rehearsal.explore(*play.start, fresh);
    }
    if (play.hiddenStart) {
        // The hidden story starts like the main one except for its music and its open header.
        Scene hidden = fresh;
        hidden.music = "stop";
        hidden.headerOpen = true;
        rehearsal.explore(*play.hiddenStart, hidden);
    }
    for (Route& route : play.routes)
        rehearsal.perform(route, report);

    if (std::list<Row>& rows = play.prologue.rows; !rows.empty()) {
        Scene film = fresh;
        film.background = "Prolog" + std::to_string(play.stageNo) + "_1";
        pictures.require(film.background, {report, play.prologue.line});
        rehearsal.explore(rows.front(), film);
        checkPrologueEnd(play.stageNo, rehearsal.perform(play.prologue, report).front(),
                         {report, rows.back().line});
    }
}

} // namespace screenplay
