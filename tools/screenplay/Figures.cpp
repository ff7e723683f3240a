/*
 * Stages the figures of one row: it emits the cues for the game and keeps the record of who stands
 * where up to date. A row can be reached in several ways, so `Scenes` holds one scene for each
 * state that may be in force. Questions to them decide what must be emitted, and edits go to all
 * of them. Pictures and looks are settled first, then motions, moves and visibility, and a `hold`
 * comes last. What the row decides about visibility is gathered on the way and acted on only after
 * all its cues have played.
 */
#include "screenplay/Take.h"

#include "screenplay/Words.h"
#include "script/Pro.h"
#include "stage/CharacterController.h"
#include "story/StageRules.h"

namespace screenplay {

namespace {

using enum CharacterClass;

constexpr const char* HOME_LABEL = "defaultC";

/// The game remembers one picture under a special one. So a special picture is never put over another: the
/// slot's own comes back first, and is therefore never lost.
class Blocking {
public:
    explicit Blocking(const Take& take) : take_(take), row_(take.row), scenes_(take.scenes) {}

    void run() {
        if (row_.heroine)
            changeHeroine();
        // The line over an escape picture does not count as coming back, so the `searching` mark
        // outlives it and the first row after it does the work.
        const bool backFromEscape = !row_.overPicture && scenes_.any(&Scene::searching);
        for (const FigureCue& cue : row_.cues.figures)
            play(cue);
        // The kind of the first option decides for the whole question.
        if (row_.asks() && row_.next.front()->kind != TalkClass::SONOMAMA_SELECT)
            freePlayerToThink();

        emitMotions();
        emitMoves();
        for (int slot = 1; slot <= script::CHARACTER_SLOTS; ++slot)
            settleVisibility(slot, backFromEscape);
        // Cleared only after the loop, since `settleVisibility` still asks each scene whether it
        // was searching.
        if (backFromEscape)
            scenes_.set(&Scene::searching, false);
        if (row_.cues.hold)
            hold();
    }

private:
    // True if the test holds on at least one way here, so `!any(slot, &Figure::visible)` means
    // hidden on every way. The test may be a pointer to a member or a function.
    bool any(int slot, auto test) const {
        return scenes_.any([&](const Scene& scene) { return std::invoke(test, scene.figure(slot)); });
    }

    void change(int slot, auto edit) const {
        for (Scene& scene : scenes_)
            edit(scene.figure(slot));
    }

    void changeHeroine() const {
        using script::Pro;
        // Heroine 4 gives slot 2's figure the picture `Chara2_4`, for example. Only on the last
        // stage does the player change clothes as well, and not for the two fashions excepted
        // here.
        wear(HEROINE_SLOT, "Chara2_" + std::to_string(row_.heroine));
        if (const int fashion = Pro::STAGE_FASHION.at(row_.heroine); take_.stageNo == story::LAST_STAGE &&
                                                                     fashion != Pro::FASHION_HOSPITAL &&
                                                                     fashion != Pro::FASHION_OUT)
            wear(PLAYER_SLOT, stage::costumeName(fashion));
    }

    // Changes the record and emits nothing. For clothes `play` emits the cue itself; for a heroine
    // the row's own cells carry the change.
    void wear(int slot, const std::string& picture) const {
        take_.pictures.require(picture, take_.site);
        change(slot, [&](Figure& figure) { figure.own = picture; });
    }

    // The steps build on each other: a special picture is taken off before the clothes change, and
    // the right figure is in the slot before its look is sought.
    void play(const FigureCue& cue) {
        const int slot = cue.slot;
        if (cue.vacate || cue.clothes != NONE) {
            if (row_.starts || any(slot, &Figure::hasSpecial))
                take_.emit(RESTORE, slot);
            // Matches the record to the emptied slot, so that the tests below compare the cue with
            // the slot's own figure.
            change(slot, [](Figure& figure) { figure.gag = figure.extra = 0, figure.group = false; });
        }
        if (cue.clothes != NONE) {
            take_.emit(cue.clothes, slot);
            // For slot 2 this gives `CharaOut2` outdoors and `Chara2` indoors.
            wear(slot, (cue.clothes == OUT_CHARA ? "CharaOut" : "Chara") + std::to_string(slot));
        }

        // One branch at most: `within` goes before a gag, and a gag before the figure. A look or
        // `restore` also takes a gag off, while a cue that merely shows the figure acts only if
        // somebody else is in the slot.
        if (cue.within)
            showGroup(cue);
        else if (cue.gag)
            showGag(cue);
        else if (cue.restore || !cue.look.empty() || (cue.shows() && isSomebodyElse(cue)))
            showFigure(cue);
        if (!cue.look.empty() && !cue.within) {
            // Asks for the picture after the record has changed, so the look is sought in the
            // figure that this cue brings in. For `within` the look has already served as a frame
            // of the group.
            const auto picture = [slot](const Scene& scene) { return scene.figure(slot).picture(); };
            take_.emit(CHANGE_CHARA, slot, take_.frameIn(picture, cue.look, "look or motion"));
        }

        // These values are optional, so a 0 is emitted too, as for a bare `flip`.
        if (cue.y)
            take_.emit(UP_DOWN_MOVE, slot, *cue.y);
        if (cue.flip)
            take_.emit(REVERSE, slot, *cue.flip);
        if (cue.front) {
            take_.emit(FRONT, slot);
            scenes_.set(&Scene::frontSlot, slot);
        }
        // Standing in the wings does not count as being placed, but a move does, wherever it ends.
        if (cue.x || cue.move)
            change(slot, [&](Figure& figure) { figure.placed = cue.move || cue.x != WINGS_X; });
        // `hide` wins if the same cue also shows the figure.
        if (cue.shows() || cue.hide)
            setVisible(slot, !cue.hide);
    }

    // Emits nothing yet. A later cue for the same slot overwrites the decision, and
    // `settleVisibility` acts on the last one.
    void setVisible(int slot, bool visible) {
        decided_[slot] = visible;
        change(slot, [&](Figure& figure) { figure.visible = visible; });
    }

    // A cue by bare slot has no `extra` and never means somebody else. Otherwise one way with a
    // different figure is enough.
    bool isSomebodyElse(const FigureCue& cue) const {
        return cue.extra && any(cue.slot, [&](const Figure& figure) { return figure.extra != *cue.extra; });
    }

    /// Leaves the cue's figure in its slot, with no gag over it.
    void showFigure(const FigureCue& cue) {
        const int slot = cue.slot;
        // Nothing to do if the right figure stands there without a gag on every way.
        if (!isSomebodyElse(cue) && !any(slot, &Figure::gag))
            return;
        // Without a name in the cue, the scenes must agree on who is there, because one row can
        // bring back only one picture.
        const auto extra = cue.extra
                               ? cue.extra
                               : scenes_.agreed([&](const Scene& scene) { return scene.figure(slot).extra; });
        if (!extra)
            take_.site.refuse("who stands in slot " + std::to_string(slot) +
                              " depends on the way here; cue the figure by its name");

        makeRoom(slot);
        // An empty optional compares as less than 0, so a cue refused above skips this. For 0 the
        // slot's own figure is wanted, and `makeRoom` has brought it back.
        if (extra > 0) {
            take_.pictures.require(specialPicture(*extra), take_.site);
            take_.emit(SP_CHARA, slot, *extra);
            shownByPicture_[slot] = true;
        }
        change(slot, [&](Figure& figure) {
            figure.extra = cue.extra.value_or(figure.extra);
            figure.gag = 0;
            figure.group = false;
        });
    }

    void showGag(const FigureCue& cue) const {
        const std::string picture = specialPicture(cue.gag);
        // A start frame is looked up in the picture; without one, the picture alone has to exist.
        if (cue.gagFrom)
            take_.pictures.frameOf(picture, std::to_string(cue.gagFrom), "label", take_.site);
        else
            take_.pictures.require(picture, take_.site);
        makeRoom(cue.slot);
        take_.emit(SP_CHARA, cue.slot, cue.gag, cue.gagFrom);
        change(cue.slot, [&](Figure& figure) {
            // The figure under the gag stays on record, so that `showFigure` can bring it back
            // later.
            figure.extra = cue.extra.value_or(figure.extra);
            figure.gag = cue.gag;
            figure.group = false;
        });
    }

    // The group picture sits in the player's slot, whichever figure is cued. The cue's slot only
    // picks the member inside it, such as `chara2` for slot 2.
    void showGroup(const FigureCue& cue) {
        const auto frame = take_.pictures.frameOf(specialPicture(cue.within), cue.look, "look", take_.site,
                                                  "chara" + std::to_string(cue.slot));
        // Room is made only if this group is not already showing on every way. With two cues for
        // the same group on a row, the second finds it in place and changes just its own member.
        if (any(PLAYER_SLOT, [&](const Figure& figure) {
                return figure.gag != cue.within || !figure.group || !figure.visible;
            }))
            makeRoom(PLAYER_SLOT);
        // A frame that was not found becomes 1, so the rest of the row can still be staged.
        take_.emit(SP_FOREGROUND_CHARA, cue.slot, cue.within, frame.value_or(1));
        change(PLAYER_SLOT, [&](Figure& figure) { figure.gag = cue.within, figure.group = true; });
        setVisible(PLAYER_SLOT, true);
    }

    /// A row that runs twice finds its own special picture in the slot the second time.
    void makeRoom(int slot) const {
        if (row_.starts || any(slot, &Figure::hasSpecial))
            take_.emit(RESTORE, slot);
    }

    /// The options turn slot 1 to its thinking frame, which only a figure has.
    void freePlayerToThink() {
        if (row_.cues.anyFigure(&FigureCue::within))
            take_.site.refuse("he cannot think inside a `within` picture; make the first option `*=`");
        // With no `extra` given, this takes off a gag but keeps an extra who stands in the slot.
        showFigure({.slot = PLAYER_SLOT});
    }

    /// The game watches only the motion that it started last, and a loop needs watching.
    void emitMotions() const {
        const auto& cues = row_.cues.figures;
        for (const FigureCue& cue : cues)
            if (cue.still)
                animate(ANIMATION, cue.slot, HOME_LABEL);
        // Two passes put the loop last, whatever the order of the cues: if A loops and B moves
        // once, B is emitted before A.
        for (const bool loop : {false, true})
            for (const FigureCue& cue : cues)
                if (!cue.motion.empty() && cue.loop == loop) {
                    take_.pictures.frameOf(SLOT_CLIP, cue.motion, "motion", take_.site);
                    animate(loop ? LOOP_ANIMATION : ANIMATION, cue.slot, cue.motion);
                }
        if (std::ranges::count(cues, true, &FigureCue::loop) > 1)
            take_.site.refuse("only one figure can `loop` at a time");
    }

    void animate(CharacterClass kind, int slot, const std::string& label) const {
        take_.emit(kind, slot, label);
        // Starting a motion that does not loop clears the loop on record, even one in another
        // slot.
        scenes_.set(&Scene::loop, kind == LOOP_ANIMATION ? std::pair{slot, label} : Scene{}.loop);
    }

    /// Placing is a move that goes nowhere. The last move of a row sets the pace of all, so these come first.
    void emitMoves() const {
        for (const FigureCue& cue : row_.cues.figures)
            if (cue.x)
                take_.emit(MOVE_TO, cue.slot, *cue.x, *cue.x);
        // Collects only real moves. Placing with `at` adds no pace, so it can share a row with
        // `run` or `creep`.
        std::set<CharacterClass> paces;
        for (const FigureCue& cue : row_.cues.figures) {
            if (!cue.move)
                continue;
            take_.emit(cue.move->pace, cue.slot, cue.move->from, cue.move->to);
            paces.insert(cue.move->pace);
            // The record already includes this row's own `hide`, so hiding a figure while it moves
            // is refused as well.
            if (!any(cue.slot, &Figure::visible))
                take_.site.refuse(code(cue.name) + " is hidden, so the move would not show; give it a look, "
                                                   "and hide it only on a later row");
        }
        if (paces.size() > 1)
            take_.site.refuse("the moves of one row share their pace; use one of `run`, `move` and `creep`");
    }

    void settleVisibility(int slot, bool backFromEscape) const {
        // The decision has three states: shown, hidden, or not mentioned by this row. A shown slot
        // needs only the checks below.
        if (decided_[slot] == true) {
            if (any(slot, [](const Figure& figure) { return !figure.placed; }))
                take_.site.refuse("slot " + std::to_string(slot) +
                                  " has not been placed on every way here, so it would show off stage; "
                                  "add `at X` or `run A B`");
            if (slot == HEROINE_SLOT && any(slot, isPlayersDouble))
                take_.site.refuse("this stage has no heroine until `@back PICTURE heroine N` brings one in");
            return;
        }
        // The end of an escape shows all four slots, and a special picture shows its own.
        const auto reappears = [&](const Scene& scene) {
            return !scene.figure(slot).visible &&
                   (shownByPicture_[slot] || (backFromEscape && scene.searching));
        };
        // An explicit `hide` always goes on. A slot that the row does not mention matters only if
        // it was hidden and would now come back into view.
        if (decided_[slot] != false && !scenes_.any(reappears))
            return;
        // Emitted for a slot that is to be hidden, despite the name, and only if it is hidden on
        // every way here. If the ways differ after an escape, one row cannot suit them all.
        if (!any(slot, &Figure::visible))
            take_.emit(VISIBLE_CHARA, slot);
        else if (backFromEscape)
            take_.site.refuse(
                "slot " + std::to_string(slot) +
                " is hidden on some ways into the escape and shown on others; give it a look or " +
                code(std::to_string(slot) + " hide") + " here");
    }

    static bool isPlayersDouble(const Figure& figure) { return figure.picture().starts_with("Chara1"); }

    void hold() const {
        const Cues& cues = row_.cues;
        const bool moves = cues.anyFigure([](const FigureCue& cue) { return cue.move.has_value(); });
        const bool acts = cues.anyFigure([](const FigureCue& cue) { return !cue.motion.empty(); });
        // A move is enough by itself, even beside a loop. Without one there must be a motion, and
        // no figure may loop.
        if (!moves && (!acts || cues.anyFigure(&FigureCue::loop)))
            take_.site.refuse("`hold` needs a move, or a motion that ends and no `loop`, on its own row");
        // Last, or the move that this row cuts short would end the wait.
        take_.emit(WAIT_ANIMATION);
    }

    const Take& take_;
    Row& row_;
    Scenes& scenes_;
    /// By slot: whether this row's last word was to show it or to hide it.
    std::array<std::optional<bool>, script::CHARACTER_SLOTS + 1> decided_{};
    // Set only when `showFigure` puts up an extra's picture. Slots count from 1, so entry 0 of
    // both arrays is unused.
    std::array<bool, script::CHARACTER_SLOTS + 1> shownByPicture_{};
};

} // namespace

void playFigures(const Take& take) {
    // A new `Blocking` for each row starts with no decisions; only the scenes carry over to the
    // next row.
    Blocking(take).run();
}

} // namespace screenplay
