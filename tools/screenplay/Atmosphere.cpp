// What goes on from row to row around the figures: the effect layer, the swim bob, music and repeating sounds.

#include "screenplay/Take.h"

#include "screenplay/Words.h"
#include "script/SoundWords.h"
#include "sound/SoundMaster.h"
#include "sound/SoundRegistry.h"

namespace screenplay {

namespace {

constexpr int NO_EFFECT_FRAME = 1;

void showEffect(const Take& take, const std::string& label) {
    const auto layer = [](const Scene&) { return EFFECT_CLIP; };
    take.emit(CharacterClass::EFFECT, 0,
              label.empty() ? NO_EFFECT_FRAME : take.frameIn(layer, label, "effect"));
}

void playEffectLayer(const Take& take) {
    const Cues& cues = take.row.cues;
    Scenes& scenes = take.scenes;
    const bool flashed = scenes.any(&Scene::flash);
    const bool clears = cues.fx == "none";

    if (!cues.fx.empty()) {
        // Going by way of the empty frame makes the same effect start afresh on two rows running.
        if (flashed && !clears)
            showEffect(take, "");
        showEffect(take, clears ? "" : cues.fx);
        if (cues.keepFx || clears)
            scenes.set(&Scene::keptFx, clears ? "" : cues.fx);
    } else if (flashed || take.row.asks()) {
        // A rollback empties the layer, so a question fills it again.
        const auto kept = scenes.agreed(&Scene::keptFx);
        if (!kept)
            take.site.refuse("which `fx` is kept depends on the way here; add `fx none` or `fx NAME keep`");
        else if (flashed || !kept->empty())
            showEffect(take, *kept);
    }
    scenes.set(&Scene::flash, !cues.fx.empty() && !cues.keepFx && !clears);
}

bool ringsOn(std::string_view effect) {
    return std::ranges::any_of(sound::SOUND_EFFECTS, [&](const sound::SoundEntry& entry) {
        return entry.name == effect && entry.loops > 1;
    });
}

/// A sound that repeats must not follow the player onto the result screen.
void silenceEnding(const Take& take) {
    const bool ringing = take.scenes.any(&Scene::ringing);
    const bool repeating = take.scenes.any(&Scene::repeating);
    if (!ringing && !repeating)
        return;
    const char* stop = ringing ? "stop" : "stopLoop";
    if (take.row.cues.se.empty() && ringing != repeating)
        take.row.cues.se = stop;
    else
        take.site.refuse("a sound would go on repeating after the ending; write " +
                         code("se " + std::string(stop)) + " on a row before");
}

} // namespace

void playOverlay(const Take& take) {
    playEffectLayer(take);
    if (const auto swim = take.row.cues.swim) {
        take.emit(*swim ? CharacterClass::SWIM_ON : CharacterClass::SWIM_OFF);
        take.scenes.set(&Scene::swimming, *swim);
    }
}

void playSound(const Take& take) {
    using enum script::SoundWord::Action;
    const Row& row = take.row;
    const script::SoundWord sound = script::soundWordOf(row.cues.se);
    for (Scene& scene : take.scenes) {
        if (sound.action == Repeat || sound.action == StopRepeat)
            scene.repeating = sound.action == Repeat;
        if (sound.action == StopAll || row.kind == TalkClass::NEXT_ROUND)
            scene.ringing = false;
        scene.ringing |= ringsOn(sound.effect);

        if (!row.cues.bgm.empty()) {
            scene.music = row.cues.bgm;
            scene.musicForgotten = false;
        }
        if (row.starts)
            scene.musicForgotten = scene.music != sound::SoundMaster::getBgmName(take.stageNo);
    }
    if (script::isEnding(row.kind))
        silenceEnding(take);
}

} // namespace screenplay
