/*
 * Reads the commands that start with `@` into the cells of a row. `readCommand` finds the word in
 * a table, sets the row's class, and lets the entry's reader take the arguments from the same
 * `Words`. What `attr`, `attr2` and `attr3` hold depends on the class. A reader throws at the
 * first thing it cannot accept, which may leave the row partly filled.
 */
#include "screenplay/Commands.h"

#include "screenplay/Report.h"
#include "script/BackgroundAnime.h"
#include "script/Pro.h"
#include "script/WipeStatus.h"

namespace screenplay {

namespace {

using script::BackgroundAnime;
using script::WipeStatus;

constexpr int SPECIAL_ESCAPES = 5;
constexpr int DEFAULT_WAIT = 24;
constexpr const char* FRAMES = "a number of frames";

constexpr script::Keyword<WipeStatus> INSET_WORDS[] = {
    {"show", WipeStatus::SHOW},
    {"close", WipeStatus::CLOSE},
    {"grow", WipeStatus::EXTEND},
    {"shrink", WipeStatus::SHINK},
};

// The range test leans on the order in which the enum declares its keywords, so one inserted
// between LEFT_MOVE_BACK and DARK_BACK would count as ignoring the picture.
bool ignoresPicture(BackgroundAnime keyword) {
    using enum BackgroundAnime;
    return (keyword >= LEFT_MOVE_BACK && keyword <= DARK_BACK) || keyword == BLACK_OUT ||
           keyword == LOOP_ANIM_STOP;
}

// Expects `row.background` to be settled already, because two of the refusals depend on whether a
// picture was given. All of them come before the first cell is written.
void readBackKeyword(Words& words, Row& row) {
    const std::string word = words.word("a keyword");
    const BackgroundAnime keyword = script::backgroundAnimeOf(word);
    if (keyword == BackgroundAnime::NONE)
        throw Mistake("unknown background keyword " + code(word));
    if (keyword == BackgroundAnime::FRAME_CHANGE)
        throw Mistake("write `@frame F` for a frame of the background");
    if (keyword == BackgroundAnime::BACK_FRAME_PLAY || keyword == BackgroundAnime::BACK_FRAME_STOP)
        throw Mistake(code(word) + " has no end for `@back` to wait for; write " + code("[back " + word + "]") +
                      " on a line or a `@wait`");
    if (ignoresPicture(keyword) && !row.background.empty())
        throw Mistake(code(word) + " does not change the picture; write " + code("@back - " + word));
    if (keyword == BackgroundAnime::REPLACE_FADE && row.background.empty())
        throw Mistake("`replaceFade` needs a picture");

    row.attr = word;
    // A blackout takes a length, 24 frames if none is given, where the other keywords take an
    // optional `deep`. Both share `attr2`.
    if (keyword == BackgroundAnime::BLACK_OUT)
        row.attr2 = words.numberOr(DEFAULT_WAIT, FRAMES);
    else if (words.skip("deep"))
        row.attr2 = "deep";
}

void readBack(Words& words, Row& row) {
    // Without this check, a keyword in first place would be taken for the name of a picture.
    if (script::backgroundAnimeOf(words.peek()) != BackgroundAnime::NONE)
        throw Mistake("`@back` starts with a picture; write " + code("@back - " + std::string(words.peek())) +
                      " to keep the one that shows");
    // After `-` the background stays empty, which stands for keeping the picture that shows.
    if (!words.skip("-"))
        row.background = words.word("a picture or `-`");
    // `heroine` has to be left for the next step, or it would be refused as an unknown keyword. It
    // may follow the picture directly or come after a keyword.
    if (!words.done() && words.peek() != "heroine")
        readBackKeyword(words, row);
    if (words.skip("heroine")) {
        // The number is kept twice: in `attr3` as part of a word for the tables, and in `heroine`
        // for the staging of the figures, which changes their pictures by it.
        row.heroine = words.number("a heroine", 1, script::Pro::MAX_STAGE_COUNT);
        row.attr3 = std::string(script::wordOf(TalkClass::KANOJO_CHANGE)) + "_" + std::to_string(row.heroine);
    }
}

/// The frame may be a label, so it stays a text until the picture is known.
void readFrame(Words& words, Row& row) {
    row.attr = words.word("a frame");
    row.attr2 = words.numberOr(0, FRAMES, 0);
}

void readItem(Words& words, Row& row) {
    row.attr = words.number("an item's number");
    // Takes `plain` and `talk` in either order. `talk` replaces the class that `readCommand` has
    // just set.
    for (bool more = true; more;) {
        if (words.skip("plain"))
            row.attr2 = "plain";
        else if (words.skip("talk"))
            row.kind = TalkClass::SHOW_ITEM2;
        else
            more = false;
    }
}

void readLink(Words& words, Row& row) {
    row.attr = words.number("an item's number");
    row.attr2 = words.number("a number of steps", 1, 99);
}

void readInset(Words& words, Row& row) {
    const WipeStatus action = script::meaningOf(INSET_WORDS, words.word("`show`, `close`, `grow` or `shrink`"));
    if (action == WipeStatus::NONE)
        throw Mistake("write `@inset show N`, `close`, `grow N` or `shrink N`");
    row.attr = std::string(script::wordOf(action));
    // `close` reads no number, so `@inset close 2` fails at the check for leftover words.
    if (action != WipeStatus::CLOSE)
        row.attr2 = words.number("an inset's number");
}

// The cells are not in the order of the words: `@stamp 5 from 2` puts 5 in `attr2`, 2 in `attr3`
// and the default 24 in `attr`. The class is the same as for `@wait`, whose frames are also in
// `attr`.
void readStamp(Words& words, Row& row) {
    constexpr int FIRST_STAMP_FRAME = 3;
    row.attr2 = words.number("a stamp's frame", FIRST_STAMP_FRAME);
    if (!words.skip("from"))
        throw Mistake("write `@stamp F from N`, with 0 for the player");
    row.attr3 = words.number("a chat icon", 0, script::Pro::MAX_STAGE_COUNT);
    row.attr = words.numberOr(DEFAULT_WAIT, FRAMES);
}

// The defaults carry meaning: the class NONE marks a word that is not in the table, and a null
// reader marks a command without arguments.
struct Command {
    TalkClass kind = TalkClass::NONE;
    void (*read)(Words&, Row&) = nullptr;
};

constexpr script::Keyword<Command> COMMANDS[] = {
    {"wait", {TalkClass::WAIT, [](Words& words, Row& row) { row.attr = words.number(FRAMES, 0); }}},
    {"back", {TalkClass::BACKGROUND, readBack}},
    {"frame", {TalkClass::BACKGROUND_FRAME, readFrame}},
    {"play", {TalkClass::BACKGROUND_PLAY, readFrame}},
    {"item", {TalkClass::SHOW_ITEM, readItem}},
    {"link", {TalkClass::SHOW_ITEM3, readLink}},
    {"inset", {TalkClass::WIPE, readInset}},
    {"open",
     {TalkClass::OPEN_HEADFOOT,
      [](Words& words, Row& row) { row.attr = words.numberOr(DEFAULT_WAIT, FRAMES); }}},
    {"close", {TalkClass::CLOSE_HEADFOOT}},
    {"stamp", {TalkClass::WAIT, readStamp}},
    {"round", {TalkClass::NEXT_STAGE2, [](Words&, Row& row) { row.attr2 = 0; }}},
    {"fight", {TalkClass::NEXT_ROUND}},
    {"advert", {TalkClass::AD_VIEW}},
    {"escape",
     {TalkClass::ESCAPE, [](Words& words, Row& row) { row.attr = words.numberOr(0, "a picture's number"); }}},
    {"search",
     {TalkClass::SP_ESCAPE,
      [](Words& words, Row& row) { row.attr = words.number("a picture's number", 1, SPECIAL_ESCAPES); }}},
};

} // namespace

void readCommand(std::string_view command, Words& words, Row& row) {
    const Command found = script::meaningOf(COMMANDS, command);
    if (found.kind == TalkClass::NONE)
        throw Mistake("unknown command " + code("@" + std::string(command)));
    // The class goes in before the reader runs, because `readItem` may change it.
    row.kind = found.kind;
    if (found.read)
        found.read(words, row);
    // Checked here for every command, so one without a reader refuses extra words too, as in
    // `@advert 3`.
    words.expectEnd();
}

} // namespace screenplay
