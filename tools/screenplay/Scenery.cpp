/*
 * Plays the part of a row that concerns the background, items, insets, the header and escapes.
 * `playScenery` handles the `back` cue first and then the row's kind, so the second step already
 * sees a background that the first one swapped. Each step reports to `take.site`, changes every
 * scene in `take.scenes` for the rows that follow, and may write a resolved value into `take.row`.
 */
#include "screenplay/Take.h"

#include "display/Words.h"
#include "screenplay/Words.h"
#include "script/BackgroundAnime.h"
#include "script/Speaker.h"
#include "script/WipeStatus.h"
#include "story/StageRules.h"

namespace screenplay {

namespace {

using script::BackgroundAnime;

constexpr int ESCAPE_SPOTS = 3;
constexpr int SPECIAL_ESCAPE_SPOTS = 10;

// An empty name keeps the present background. A missing picture is reported but still set, so that
// later rows are checked against the one the writer meant.
void swapBackground(const Take& take, const std::string& picture) {
    if (picture.empty())
        return;
    take.pictures.require(picture, take.site);
    take.scenes.set(&Scene::background, picture);
}

// Every scene is asked, as the paths may arrive with different backgrounds. One that cannot be
// inspected has been reported by `inspect` and is skipped here.
void requireChild(const Take& take, const std::string& child, std::string_view purpose) {
    for (const Scene& scene : take.scenes)
        if (const display::Clip* clip = take.pictures.inspect(scene.background, take.site);
            clip && !clip->find(child))
            take.site.refuse(code(scene.background) + " has no child " + code(child) + " for " + code(purpose));
}

void runKeyword(const Take& take, const std::string& word) {
    using enum BackgroundAnime;
    switch (script::backgroundAnimeOf(word)) {
    case LEFT_MOVE_BACK:
    case RIGHT_MOVE_BACK:
    case RIGHT_MOVE_BACK2:
    case RIGHT_MOVE_BACK3:
    case DARK_BACK:
        return take.scenes.set(&Scene::shifted, true);
    // These words clear the flag that the group above sets.
    case QUAKE_BACK:
    case DEFAULT_POSITION:
    case FADE_IN_BACK:
    case LONG_FADE_IN_BACK:
    case REPLACE_FADE:
        return take.scenes.set(&Scene::shifted, false);
    case LOOP_ANIM_START:
        requireChild(take, "loop1", word);
        requireChild(take, "loop2", word);
        return take.scenes.set(&Scene::scrolling, true);
    case LOOP_ANIM_STOP:
        return take.scenes.set(&Scene::scrolling, false);
    case BACK_FRAME_INHERIT:
    case BACK_FRAME_INHERIT_STOP:
    case BACK_FRAME_PLAY:
    case BACK_FRAME_STOP:
        return requireChild(take, "back", word);
    default:
        return;
    }
}

// The form of the word decides: digits alone are a frame of the present background, a word with an
// underscore is a picture to cut to, and anything else is a keyword. "12" is thus a frame and
// "Stage3_2" a picture, and a picture's name without an underscore would be taken for a keyword.
void playBackCue(const Take& take) {
    const std::string& word = take.row.cues.back;
    take.row.background = word;
    if (const auto frame = display::parseInteger(word)) {
        // Called for its check alone; the number itself is stored on the next line.
        take.frameIn(&Scene::background, word, "label");
        take.row.background = *frame;
    } else if (word.find('_') != word.npos) {
        swapBackground(take, word);
    } else {
        runKeyword(take, word);
    }
}

void playFrameRow(const Take& take) {
    // A copy, because the next statement overwrites `attr` while the word is still needed to tell
    // a number from a label.
    const std::string word = take.row.attr.text();
    take.row.attr = take.frameIn(&Scene::background, word, "label");
    if (const auto frame = display::parseInteger(word))
        take.row.attr = *frame;
    else if (!take.row.attr.isNumber() && !take.scenes.agreed(&Scene::background))
        take.site.refuse("the background depends on the way here; give the frame as a number");
}

void playChatLine(const Take& take) {
    Row& row = take.row;
    // One path with the chat screen is enough to mark the row, even if other paths arrive without
    // it.
    row.inChat = take.scenes.any([&](const Scene& scene) {
        const display::Clip* picture = take.pictures.inspect(scene.background, take.site);
        return picture && picture->find("lime");
    });
    if (row.inChat && row.speaker != script::CharacterNo::ME && row.attr2.empty())
        take.site.refuse(
            "on the chat screen every line but `俺`'s becomes a bubble with an icon; add `[from N]`, "
            "give the speaker `from N` in `cast`, or cut to another background first");
}

void playStamp(const Take& take) {
    if (take.stageNo != story::CHAT_STAGE)
        return take.site.refuse("only stage 11 has stamps");
    // The answer is dropped: the call is there to report a stamp that a background's "lime.talk1"
    // child lacks.
    for (const Scene& scene : take.scenes)
        take.pictures.frameOf(scene.background, take.row.attr2.text(), "stamp", take.site, "lime.talk1");
}

void playInset(const Take& take) {
    using enum script::WipeStatus;
    const script::WipeStatus action = script::wipeStatusOf(take.row.attr.text());
    // Closing shows no new picture, so there is none to require.
    if (action != CLOSE)
        take.pictures.require("WipeImage" + take.row.attr2.text(), take.site);
    // Must be asked before the scenes are changed below, or the new inset would hide that none was
    // showing. A single path without one is enough to refuse.
    if ((action == EXTEND || action == SHINK) &&
        take.scenes.any([](const Scene& scene) { return !scene.inset; }))
        take.site.refuse("no inset shows; write `@inset show N` first");
    take.scenes.set(&Scene::inset, take.row.attr2.toInt());
    take.scenes.set(&Scene::insetShrunk, action == SHINK);
}

void playEscape(const Take& take) {
    const Row& row = take.row;
    // Set before the picture is looked up, so later rows count as following a search even if the
    // picture is missing.
    take.scenes.set(&Scene::searching, true);
    const bool special = row.kind == TalkClass::SP_ESCAPE;
    // In stage 3, an `attr` of 2 gives "EscapeAria3_2" and an empty one "EscapeAria3"; a special
    // escape with 2 gives "SpecialEscape2", whatever the stage.
    const std::string name =
        special ? "SpecialEscape" + row.attr.text()
                : "EscapeAria" + std::to_string(take.stageNo) + (row.attr.empty() ? "" : "_" + row.attr.text());
    const display::Clip* picture = take.pictures.inspect(name, take.site);
    if (!picture || row.next.empty())
        return;

    // The spots are looked for in the "container" child if there is one, otherwise in the picture
    // itself.
    const display::Clip* container = picture->findClip("container");
    int drawn = 0;
    // Counts up from "tapAria1" and stops at the first gap, so spots 1, 2 and 4 count as two.
    while ((container ? container : picture)->find("tapAria" + std::to_string(drawn + 1)))
        ++drawn;
    // If the first row after the escape has `overPicture` set, the spots are listed as that row's
    // successors, not as the escape's own. `front` relies on the check above that `next` is not
    // empty.
    const auto written = std::ssize(row.next.front()->overPicture ? row.next.front()->next : row.next);
    // Too many spots is reported first and alone; the count is compared with the list only within
    // the limit.
    if (const int most = special ? SPECIAL_ESCAPE_SPOTS : ESCAPE_SPOTS; drawn > most)
        take.site.refuse(code(name) + " has more than the " + std::to_string(most) +
                         " spots that the game arms");
    else if (drawn != written)
        take.site.refuse(code(name) + " has " + std::to_string(drawn) + " spots, but " +
                         std::to_string(written) + " are listed");
}

} // namespace

void playScenery(const Take& take) {
    using enum TalkClass;
    const Row& row = take.row;
    if (!row.cues.back.empty())
        playBackCue(take);

    switch (row.kind) {
    case SERIF:
    case SERIF_BIG:
        if (story::hasChat(take.stageNo))
            playChatLine(take);
        break;
    case WAIT:
        if (!row.attr2.empty())
            playStamp(take);
        break;
    case BACKGROUND:
        // The picture must be swapped before the keyword runs, because `requireChild` looks in the
        // background that the scenes hold then.
        swapBackground(take, row.background.text());
        runKeyword(take, row.attr.text());
        break;
    case BACKGROUND_FRAME:
    case BACKGROUND_PLAY:
        playFrameRow(take);
        break;
    case SHOW_ITEM3:
        // The loop at the end takes one off for each spoken row and stops at 0, so a value of 2 is
        // used up after two spoken rows.
        take.scenes.set(&Scene::linkSteps, row.attr2.toInt());
        [[fallthrough]];
    case SHOW_ITEM:
    case SHOW_ITEM2:
        take.pictures.require("Item" + row.attr.text(), take.site);
        break;
    case WIPE:
        playInset(take);
        break;
    case OPEN_HEADFOOT:
    case CLOSE_HEADFOOT:
        take.scenes.set(&Scene::headerOpen, row.kind == OPEN_HEADFOOT);
        break;
    case ESCAPE:
    case SP_ESCAPE:
        playEscape(take);
        break;
    default:
        break;
    }

    // The tap that leaves this row turns a linked item on.
    for (Scene& scene : take.scenes)
        scene.linkSteps -= row.isSpoken() && scene.linkSteps > 0;
}

} // namespace screenplay
