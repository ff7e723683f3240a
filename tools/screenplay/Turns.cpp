// The rows at which the story turns, and what the stage must look like there.

#include "screenplay/Take.h"

#include "screenplay/Words.h"
#include "script/BackgroundAnime.h"
#include "script/SoundWords.h"

namespace screenplay {

namespace {

/// The one inset that a rollback shows again.
constexpr int RESTORED_INSET = 1;

// One scene in the wrong state is enough to refuse the question, even if the other paths to it are
// fine.
void checkRestorable(const Take& take) {
    const auto refuseIf = [&](auto test, const std::string& what, const std::string& cure) {
        if (take.scenes.any(test))
            take.site.refuse("a rollback to this question cannot bring back " + what + "; write " + cure +
                             " first");
    };
    refuseIf(&Scene::shifted, "a pan or a darkening", "`@back - defaultPosition`");
    refuseIf(&Scene::scrolling, "a scroll", "`@back - loopAnimStop`");
    refuseIf(&Scene::headerOpen, "an open header", "`@close`");
    // Inset 0 means that none is open, so it passes along with a full-sized number 1.
    refuseIf([](const Scene& scene) { return scene.inset > RESTORED_INSET || scene.insetShrunk; },
             "any inset but number 1 at full size", "`@inset close`");
    // The cure ends in "or" because `refuseIf` adds "first" after it.
    refuseIf([](const Scene& scene) { return script::musicWordOf(scene.music).msec > 0; }, "a music fade",
             "`bgm stop` or `bgm NAME` on this line or");

    using enum script::BackgroundAnime;
    // The range relies on the order of the enumerators, so one inserted between these two fades is
    // refused as well. If the cue is no keyword, the empty optional fails every comparison.
    if (const auto keyword = script::backgroundAnimeOf(take.row.cues.back);
        keyword == FRAME_NEXT || (keyword >= FADE_OUT_BACK && keyword <= FADE_IN_OUT_BACK))
        take.site.refuse("a rollback would run " + code(take.row.cues.back) +
                         " again; put it on an earlier row");
}

} // namespace

// The row must already have a row after it, because `next.front()` is read below. Effects are
// written only for what all scenes agree on, and only where the row's own cues do not deal with
// it.
void prepareRollback(const Take& take) {
    checkRestorable(take);
    Cues& cues = take.row.cues;
    Scenes& scenes = take.scenes;

    if (!cues.swim && scenes.agreed(&Scene::swimming) == true)
        take.emit(CharacterClass::SWIM_ON);
    // An empty optional compares less than any slot, so disagreement emits nothing, and neither
    // does the player's slot 1. Slot 3 in front gives `FRONT` for 3.
    if (const auto slot = scenes.agreed(&Scene::frontSlot);
        slot > PLAYER_SLOT && !cues.anyFigure(&FigureCue::front))
        take.emit(CharacterClass::FRONT, *slot);
    // Slot 0 stands for no loop. The figure must be visible in every scene, or the effect is left
    // out.
    if (const auto loop = scenes.agreed(&Scene::loop);
        loop && loop->first && !cues.anyFigure(&FigureCue::loop) &&
        !scenes.any([&](const Scene& scene) { return !scene.figure(loop->first).visible; }))
        take.emit(CharacterClass::LOOP_ANIMATION, loop->first, loop->second);
    // This has to follow the effect above, which still reads the loop from the scenes.
    if (take.row.next.front()->kind != TalkClass::SONOMAMA_SELECT)
        scenes.set(&Scene::loop, {});

    if (!scenes.any(&Scene::musicForgotten))
        return;
    // A row that starts a story or round is refused whatever the music is; otherwise the agreed
    // music becomes the row's own `bgm` cue.
    const auto music = scenes.agreed(&Scene::music);
    if (take.row.starts)
        take.site.refuse(
            "a rollback to this question would bring back the stage's own music; put a line before it");
    else if (!music)
        take.site.refuse("the music depends on the way here, and a rollback would lose it; add `bgm NAME`");
    else
        cues.bgm = *music;
    scenes.set(&Scene::musicForgotten, false);
}

void checkWayIsClear(const Take& take) {
    const TalkClass kind = take.row.kind;
    const bool escape = script::isEscape(kind);
    const bool round = kind == TalkClass::NEXT_ROUND;
    const bool item = kind == TalkClass::SHOW_ITEM || kind == TalkClass::SHOW_ITEM2;

    // The tests narrow from here: link items matter to all four kinds of row, the header to
    // escapes and rounds, and an inset to escapes alone.
    if ((escape || round || item || script::isEnding(kind)) && take.scenes.any(&Scene::linkSteps))
        take.site.refuse(
            "a `@link` item is still up; give it no more steps than there are lines before this row");
    if ((escape || round) && take.scenes.any(&Scene::headerOpen))
        take.site.refuse("the header is still open; write `@close` first");
    if (escape && take.scenes.any(&Scene::inset))
        take.site.refuse("an inset would cover the picture; write `@inset close` first");
}

} // namespace screenplay
