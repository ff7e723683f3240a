/*
 * Makes the rows that can be entered in more than one way look the same each time. `setOpenings`
 * puts reset cues on the first rows, drawn from what the prologue's cues have touched, while the
 * two checks refuse what resets cannot mend. The start pointers and `starts` marks come from
 * `link`, so that runs first. `checkRepeatedRows` must see the rows before `setOpenings` does,
 * because the added `hide` cues would satisfy its test for figures on the first line.
 */
#include "screenplay/Openings.h"

#include "script/Pro.h"
#include "story/StageRules.h"

namespace screenplay {

using script::Pro;

namespace {

// Player and heroine have opposite sides: the player stands at C1 and the heroine at C2, and a
// stage in the reverse list swaps them. Slots above the heroine's go to the wings.
int homeX(int stageNo, int slot) {
    if (slot > HEROINE_SLOT)
        return WINGS_X;
    return (slot == PLAYER_SLOT) != Pro::lists(Pro::REVERSE_PLAYER_TO_GIRL, stageNo)
               ? Pro::DEFAULT_POSITION_X_C1
               : Pro::DEFAULT_POSITION_X_C2;
}

/// `before` is what may, or may not, have been played already.
void setStage(int stageNo, const std::list<Row>& before, Cues& cues) {
    // One reset for each slot, hidden by default. Slots count from 1, so slot 3 is `resets[2]`.
    std::vector<FigureCue> resets;
    for (int slot = 1; slot <= script::CHARACTER_SLOTS; ++slot)
        resets.push_back({.slot = slot, .hide = true});

    for (const Row& row : before) {
        if (row.cues.swim)
            for (FigureCue& reset : resets)
                reset.y = Pro::DEFAULT_POSITION_Y;
        // This and `fx` below are set only where the row says nothing itself, so that the writer's
        // own cue stands.
        if (row.cues.swim && !cues.swim)
            cues.swim = false;
        if (!row.cues.fx.empty() && cues.fx.empty())
            cues.fx = "none";
        for (const FigureCue& cue : row.cues.figures) {
            FigureCue& reset = resets[cue.slot - 1];
            reset.vacate |= cue.gag || cue.extra > 0;
            reset.still |= !cue.motion.empty();
            // `within` and `front` are undone through the first slot, whichever figure had the
            // cue.
            resets.front().vacate |= cue.within != 0;
            resets.front().front |= cue.front;
            // A position is reset only if some earlier row moved that figure; otherwise the cue
            // leaves it unset.
            if (cue.x || cue.move)
                reset.x = homeX(stageNo, cue.slot);
            if (cue.y)
                reset.y = Pro::DEFAULT_POSITION_Y;
            if (cue.flip)
                reset.flip = 1;
        }
    }
    cues.figures.insert(cues.figures.begin(), resets.begin(), resets.end());
}

void checkStart(const Row& row, bool needsFigures, const Site& site) {
    if (!script::isLine(row.kind))
        return site.refuse("a story or a round starts on a spoken line");
    if (!row.cues.bgm.empty())
        site.refuse("the game forgets the music of a first line; move `bgm` to the next row");
    if (row.cues.hold)
        site.refuse("a first line cannot `hold`: its cues run during the title already");
    // A `hide` passes too, so a writer can leave the stage empty on purpose.
    if (needsFigures &&
        !row.cues.anyFigure([](const FigureCue& cue) { return cue.shows() || cue.within || cue.hide; }))
        site.refuse("the first line gives its characters their looks, as in `俺 calm: … [女 calm]`; "
                    "the others start hidden");
}

} // namespace

void checkRepeatedRows(const Screenplay& play, Report& report) {
    for (const Route& route : play.routes) {
        for (const Row& row : route.rows) {
            const Site site{report, row.line};
            // Only the main start must show its figures, and only in a stage without chat; a round
            // or the hidden story is exempt.
            if (row.starts)
                checkStart(row, &row == play.start && !story::hasChat(play.stageNo), site);
            if (!row.starts && !row.asks())
                continue;
            const std::string why =
                row.starts ? "a first line runs twice" : "a rollback runs the question again";
            if (row.cues.anyFigure(&FigureCue::gag))
                site.refuse(why + ", so it cannot hold a `gag`; move that to another line");
            // A bare `flip` is held as 0, which differs from no flip at all. The values 1 and -1
            // pass, since they give the same side on every run.
            if (row.cues.anyFigure([](const FigureCue& cue) { return cue.flip == 0; }))
                site.refuse(why + ", so it cannot hold a bare `flip`; write `flip 1` or `flip -1`");
        }
    }
}

void setOpenings(Screenplay& play) {
    if (play.start)
        setStage(play.stageNo, play.prologue.rows, play.start->cues);
    // With no earlier rows to undo, this start and the prologue's first row only get the cues that
    // hide each slot.
    if (play.hiddenStart)
        setStage(play.stageNo, {}, play.hiddenStart->cues);
    if (!play.prologue.rows.empty())
        setStage(play.stageNo, {}, play.prologue.rows.front().cues);
}

// Expects `scene` as it stands after the last row of the prologue.
void checkPrologueEnd(int stageNo, const Scene& scene, const Site& site) {
    const auto refuseIf = [&](bool left, const std::string& what, const std::string& cure) {
        if (left)
            site.refuse("the prologue would leave " + what + " to the story; " + cure);
    };
    refuseIf(scene.shifted, "a pan or a darkening", "write `@back - defaultPosition` before its end");
    refuseIf(scene.scrolling, "a scroll", "write `@back - loopAnimStop` before its end");
    refuseIf(scene.inset, "an inset", "write `@inset close` before its end");
    refuseIf(scene.linkSteps, "a `@link` item", "give that fewer steps");
    refuseIf(scene.headerOpen, "an open header", "it needs no `@open`");
    refuseIf(scene.ringing, "a ringing", "write `se stop` before its end");
    refuseIf(scene.repeating, "the doorbell", "write `se stopLoop` before its end");
    // Compares `own` alone, since positions and visibility are reset by `setStage`.
    const Scene fresh = Scene::atStart(stageNo);
    refuseIf(!std::ranges::equal(scene.figures, fresh.figures, {}, &Figure::own, &Figure::own),
             "other clothes or another heroine, which a retry would not have,",
             "change them back, or use a `cast` picture instead");
}

} // namespace screenplay
