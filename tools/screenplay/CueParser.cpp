/*
 * Turns the text of cues into the fields of `Cues`. `read` splits a list at semicolons and catches
 * the `Mistake` of each cue by itself, so the cues after a faulty one are still read. `readCue`
 * goes by the first word: a slot's number, a word for the whole row, or a name from the cast. Cues
 * for a figure are gathered word by word in a `FigureCue`, which joins the row only when it is
 * complete. `checkCuesSuit` is a separate step that needs the row's kind to be known.
 */
#include "screenplay/CueParser.h"

#include "display/Words.h"
#include "script/BackgroundAnime.h"
#include "script/Pro.h"
#include "script/SoundWords.h"
#include "sound/SoundRegistry.h"

namespace screenplay {

namespace {

// The limit for positions to either side, so they run from -9999 to 9999.
constexpr int FARTHEST = 9999;
constexpr int LAST_SLOT_WITH_CLOTHES = 3;

constexpr script::Keyword<CharacterClass> PACES[] = {
    {"run", CharacterClass::QUICK_MOVE_TO},
    {"move", CharacterClass::MOVE_TO},
    {"creep", CharacterClass::SLOW_MOVE_TO},
};
constexpr script::Keyword<CharacterClass> CLOTHES[] = {
    {"indoor", CharacterClass::IN_CHARA},
    {"outdoor", CharacterClass::OUT_CHARA},
};
// The words map to pointers to members. A word that is not listed gives a null pointer, which is
// why the callers can test the result directly.
constexpr script::Keyword<bool FigureCue::*> FIGURE_FLAGS[] = {
    {"still", &FigureCue::still},
    {"hide", &FigureCue::hide},
    {"front", &FigureCue::front},
    {"restore", &FigureCue::restore},
};
constexpr script::Keyword<bool Cues::*> ROW_FLAGS[] = {
    {"hold", &Cues::hold},
    {"big", &Cues::big},
    {"snap", &Cues::snap},
};

// An empty field counts as not given yet. On a second value the first one stays: `bgm A; bgm B`
// keeps A and reports B.
void setOnce(std::string& field, std::string value, std::string_view what) {
    if (!field.empty())
        throw Mistake("there is room for one " + std::string(what) + ", but both " + code(field) + " and " +
                      code(value) + " are given");
    field = std::move(value);
}

/// `played` is what the word would start; it is empty for a word that stops something.
void requireSound(std::span<const sound::SoundEntry> registered, std::string_view played,
                  std::string_view noun) {
    if (played.empty() || std::ranges::count(registered, played, &sound::SoundEntry::name))
        return;
    std::string known;
    for (const sound::SoundEntry& entry : registered)
        known.append(known.empty() ? "" : ", ").append(entry.name);
    throw Mistake("unknown " + std::string(noun) + " " + code(played) + "; there are " + known);
}

// Lets through the remaining keywords, whole numbers, and words with `_`, which pass for names of
// pictures. Whether such a picture exists is not tested here.
void checkBackWord(const std::string& word) {
    using enum script::BackgroundAnime;
    const script::BackgroundAnime keyword = script::backgroundAnimeOf(word);
    if (keyword == FRAME_CHANGE)
        throw Mistake("write `back N` for frame N of the background");
    if (keyword == BLACK_OUT || keyword == REPLACE_FADE)
        throw Mistake(code(word) + " needs a row of its own: write " + code("@back PICTURE " + word));
    if (keyword == NONE && !display::parseInteger(word) && word.find('_') == word.npos)
        throw Mistake("unknown background keyword " + code(word) + "; for a picture without `_`, write " +
                      code("@back " + word));
}

} // namespace

void CueParser::read(std::string_view list, Cues& cues, const Site& site) const {
    for (const std::string_view cue : display::splitWords(list, ";")) {
        try {
            readCue(Words(cue), cues);
        } catch (const Mistake& mistake) {
            site.refuse(mistake.what());
        }
    }
}

void CueParser::readCue(Words words, Cues& cues) const {
    // A number in first place is always a slot here, never a speaker's number, although
    // `Cast::find` would take one. The part has no `extra`, so `3 smile` addresses whoever is in
    // slot 3.
    if (words.atNumber()) {
        const int slot = words.number("a slot", 1, script::CHARACTER_SLOTS);
        return readFigure(std::to_string(slot), {.slot = slot}, words, cues);
    }

    const std::string first = words.word("a cue");
    // Row flags and the keywords below are tried before the cast, so a speaker whose name is also
    // one of these words cannot be cued by it here.
    if (const auto flag = script::meaningOf(ROW_FLAGS, first)) {
        cues.*flag = true;
    } else if (first == "se") {
        const std::string word = words.word("a sound");
        requireSound(sound::SOUND_EFFECTS, script::soundWordOf(word).effect, "sound");
        // The whole word is kept, not just the effect in it, because `playSound` reads it again to
        // learn whether the sound repeats or stops.
        setOnce(cues.se, word, "sound on a row");
    } else if (first == "bgm") {
        const std::string word = words.word("a piece of music");
        requireSound(sound::MUSIC, script::musicWordOf(word).music, "music");
        setOnce(cues.bgm, word, "`bgm` on a row");
    } else if (first == "back") {
        const std::string word = words.word("a keyword, a frame or a picture");
        checkBackWord(word);
        setOnce(cues.back, word, "`back` on a row");
    } else if (first == "fx") {
        setOnce(cues.fx, words.word("an effect"), "`fx` on a row");
        cues.keepFx = words.skip("keep");
    } else if (first == "swim") {
        // The field has three states: unset for no cue, true for `on`, and false for `off`. Any
        // other word has also set it to false by the time it is refused.
        cues.swim = words.skip("on");
        if (!*cues.swim && !words.skip("off"))
            throw Mistake("write `swim on` or `swim off`");
    } else if (first == "speed") {
        cues.speed = words.number("a number of frames");
    } else if (first == "from") {
        cues.from = words.number("a chat icon", 1, script::Pro::MAX_STAGE_COUNT);
    } else if (const auto part = cast_.find(first)) {
        readFigure(first, *part, words, cues);
    } else {
        throw Mistake("unknown cue or speaker " + code(first) + "; a cue for a figure starts with its name");
    }
    words.expectEnd();
}

void CueParser::readFigure(const std::string& name, const Part& part, Words& words, Cues& cues) const {
    FigureCue cue{.slot = part.slot, .name = name, .extra = part.extra};
    bool any = false;
    while (!words.done()) {
        // Row flags may stand among a figure's words, as in `俺 smile big`. They go straight to the
        // row and do not count as something for the figure to do.
        if (const auto flag = script::meaningOf(ROW_FLAGS, words.peek())) {
            cues.*flag = true;
            words.word("a cue");
        } else {
            readFigureWord(words, cue);
            any = true;
        }
    }
    // With nothing but row flags there is no figure to cue. Returning before the checks lets a
    // voice without a slot carry flags such as `big`.
    if (!any)
        return;
    if (part.slot == 0)
        throw Mistake(code(name) + " has no figure; name one in brackets, as in `[俺 smile]`");
    // A gag is exempt because it names its own picture.
    if (!part.hasPicture && cue.shows() && !cue.gag)
        throw Mistake(code(name) + " has no picture yet, so somebody else would show; write " +
                      code("cast " + name + " = " + name + ", slot N, SPChara<n>") + " first");
    if (cue.clothes != CharacterClass::NONE && cue.slot > LAST_SLOT_WITH_CLOTHES)
        throw Mistake("slot 4 has no clothes pictures");
    // Added last, so a cue that throws leaves no half-read figure on the row.
    cues.figures.push_back(std::move(cue));
}

// Takes one word and its arguments per call. The fixed words come first, then the motions that the
// pictures know, and whatever is left counts as a look. So a misspelt motion ends up as a look and
// is only found out when its frame is sought.
void CueParser::readFigureWord(Words& words, FigureCue& cue) const {
    const auto place = [&words] { return words.number("a position", -FARTHEST, FARTHEST); };
    const std::string word = words.word("a look or a motion");

    if (const auto flag = script::meaningOf(FIGURE_FLAGS, word)) {
        cue.*flag = true;
    } else if (const auto pace = script::meaningOf(PACES, word); pace != CharacterClass::NONE) {
        // Braces evaluate from left to right, so the first number read is the start and the second
        // the end: `run -100 300` moves from -100 to 300.
        cue.move = {pace, place(), place()};
    } else if (const auto clothes = script::meaningOf(CLOTHES, word); clothes != CharacterClass::NONE) {
        cue.clothes = clothes;
    } else if (word == "at") {
        cue.x = place();
    } else if (word == "y") {
        cue.y = place();
    } else if (word == "flip") {
        // A bare `flip` stores 0, which differs from having no `flip` at all.
        cue.flip = words.atNumber() ? words.number("a direction", -1, 1) : 0;
    } else if (word == "gag") {
        cue.gag = words.number("the number of an SPChara picture");
        cue.gagFrom = words.skip("from") ? words.number("a frame") : 0;
    } else if (word == "within") {
        cue.within = words.number("the number of an SPChara picture");
        // Only makes sure that something follows. The look itself is read by the next call, so
        // `within 5 smile` takes two.
        if (words.done())
            throw Mistake("write `within N LOOK`");
    } else if (word == "frame") {
        // Kept as text in the field for looks, so `frame 7` and a named look in the same cue
        // clash.
        setOnce(cue.look, std::to_string(words.number("a frame")), "look in a cue");
    } else if (word == "loop") {
        cue.loop = true;
        // The word after `loop` is taken as a motion unseen; `emitMotions` looks it up later.
        setOnce(cue.motion, words.word("a motion"), "motion in a cue");
    } else if (pictures_.isMotion(word)) {
        setOnce(cue.motion, word, "motion in a cue");
    } else {
        setOnce(cue.look, word, "look in a cue (is a motion misspelt, or a `;` missing?)");
    }
}

// Reports and carries on instead of throwing, so one row can collect several complaints.
void checkCuesSuit(const Row& row, const Site& site) {
    const Cues& cues = row.cues;
    const bool isLine = script::isLine(row.kind);
    if (!isLine && (cues.big || cues.speed || cues.from))
        site.refuse("`big`, `speed` and `from` belong on a spoken line");
    if (cues.hold && !row.isSpoken())
        site.refuse("`hold` belongs on a spoken line; to watch a motion in silence, write `@wait N [cues]`");

    // No option takes sounds or a background. A spoken option may still have looks and motions, an
    // unspoken one may not.
    if (script::isOption(row.kind)) {
        if (!cues.se.empty() || !cues.bgm.empty() || !cues.back.empty())
            site.refuse("an option takes no `se`, `bgm` or `back`; put it on the first line of its route");
        if (!row.isSpoken() && cues.hasEffects())
            site.refuse("a `*>` option takes no cues; put them on the first line of its route");
    } else if (!isLine && !cues.back.empty()) {
        // The number is tested first because a frame is refused on every row but a spoken line,
        // while a keyword or a picture is also accepted on a `@wait` or an ending.
        if (display::parseInteger(cues.back))
            site.refuse("only a spoken line takes `back N`; write `@frame N` before this row");
        else if (row.kind != TalkClass::WAIT && !script::isEnding(row.kind))
            site.refuse("only a line, a `@wait` or an ending takes `back`; write `@back` before this row");
    }
    if (row.overPicture && (cues.hasEffects() || !cues.back.empty()))
        site.refuse("the line over an escape picture takes no look, motion, `fx` or `back`: "
                    "it would stay on the picture");
}

} // namespace screenplay
