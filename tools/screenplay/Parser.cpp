/*
 * Reads a screenplay line by line into routes, rows and endings. Each line first gives up its
 * bracketed cues, and the rest is then sorted by how it begins. The open route, the current ending
 * and the cues not yet taken are the state that one line's methods share and, for the first two,
 * that carries over to later lines. A mistake ends only the work on its own line, so one pass can
 * report many. Jumps, options and spots are stored as leads with the target's name, which the
 * linker resolves later.
 */
#include "screenplay/Parser.h"

#include "screenplay/Commands.h"
#include "screenplay/CueParser.h"
#include "script/Pro.h"
#include "script/Speaker.h"
#include "story/StageRules.h"

namespace screenplay {

namespace {

using Exit = Route::Exit;

constexpr int LAST_ROUTE = 999;
constexpr int HIGHEST_RARITY = 3;
constexpr std::string_view STAR = "★";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The first mark that fits wins, so the plain `*` must come last; before the others it would take
// their options too.
constexpr script::Keyword<TalkClass> OPTION_MARKS[] = {
    {"*!", TalkClass::YOYU_SELECT},
    {"*=", TalkClass::SONOMAMA_SELECT},
    {"*>", TalkClass::SELECT_NEXT},
    {"*", TalkClass::SELECT},
};
constexpr script::Keyword<TalkClass> ENDING_WORDS[] = {
    {"miss", TalkClass::BAD},
    {"clear", TalkClass::CLEAR},
    {"normal", TalkClass::NORMAL},
    {"secret", TalkClass::RELEASE},
};

class Parser {
public:
    Parser(Pictures& pictures, Screenplay& play, Report& report)
        : play_(play), site_{report, 0}, cast_(play.stageNo), cueParser_(cast_, pictures) {}

    void readLine(std::string_view text) {
        ++site_.line;
        try {
            // A `#` cuts the line wherever it stands, in speech as well. `bare` has to outlive the
            // statement, whose views point into it.
            const std::string bare = takeCues(text.substr(0, text.find('#')));
            readStatement(trimmed(bare));
            // A statement that can hold cues empties `brackets_` through `finishCues`. Anything
            // left means that the line had cues but no row to take them, such as a jump.
            if (!brackets_.empty())
                throw Mistake(
                    "cues stand on the same line as the speech, option or command that they belong to");
        } catch (const Mistake& mistake) {
            site_.refuse(mistake.what());
        }
    }

private:
    /// Moves what stands in brackets to `brackets_`, and answers the rest.
    std::string takeCues(std::string_view text) {
        brackets_.clear();
        std::string rest;
        // `A: hi [x] there [y]` leaves `x;y;` in `brackets_`. The space put in for each bracket
        // keeps the words on its two sides apart.
        while (const auto opened = splitAt(text, "[")) {
            const auto closed = splitAt(opened->second, "]");
            if (!closed)
                throw Mistake("a `[` is not closed");
            rest.append(opened->first) += ' ';
            brackets_.append(closed->first) += ';';
            text = closed->second;
        }
        return rest.append(text);
    }

    void readStatement(std::string_view text) {
        if (text.empty())
            return;
        if (text.starts_with("stage "))
            return readHeading(text);
        if (text.starts_with("cast "))
            return cast_.define(text.substr(text.find(' ')));
        if (text.starts_with("=="))
            return openRoute(Words(text.substr(2)));
        // The stage heading, `cast` and `==` may stand before the first route. Everything below
        // needs an open one and uses `route_` without asking again.
        if (!route_)
            throw Mistake("this line is in no route; start one with `== prologue` or `== 1`");
        if (text.starts_with("->"))
            return readJump(trimmed(text.substr(2)));
        if (text.starts_with('*'))
            return readOption(text);
        if (text.starts_with('+'))
            return readSpot(trimmed(text.substr(1)));
        if (text.starts_with('@'))
            return readCommandLine(text.substr(1));

        const auto halves = splitAt(text, ":");
        if (!halves)
            throw Mistake("expected `SPEAKER: text`, with a half-width colon");
        // These two words are taken before any speaker is looked up, so neither works as a
        // speaker's name.
        if (halves->first == "comment" || halves->first == "said")
            readCardText(halves->first == "said" ? &Ending::said : &Ending::comment, halves->second);
        else
            readSpeech(Words(halves->first), halves->second);
    }

    void readHeading(std::string_view text) {
        Words words(text);
        words.skip("stage");
        const int number = words.number("the stage's number");
        // Set before the number is compared, so a wrong number does not also bring the message
        // about a missing heading.
        play_.title = words.rest();
        if (number != play_.stageNo)
            throw Mistake("this is the file of stage " + std::to_string(play_.stageNo));
    }

    void openRoute(Words words) {
        // Ends the reach of the previous ending, so that a stray `comment:` in the new route is
        // refused and not added to it.
        ending_ = nullptr;
        if (words.skip("prologue")) {
            route_ = &play_.prologue;
            // Lines count from 1, so a value other than 0 shows an earlier prologue. `route_` is
            // already set, and the lines that follow are still read.
            if (std::exchange(route_->line, site_.line))
                throw Mistake("there is a prologue already");
            return words.expectEnd();
        }
        // The route is added before its number is read. If the number is wrong, the lines below
        // still have a route and do not each bring a message of their own.
        route_ = &play_.routes.emplace_back(Route{.line = site_.line});
        route_->number = words.number("a route's number", 1, LAST_ROUTE);
        // Numbers and names share one map in the linker, where such a name could hide another
        // route.
        if (words.atNumber())
            throw Mistake("a route's name cannot be a number");
        route_->name = words.done() ? "" : words.word("a name");
        words.expectEnd();
    }

    // Rows.

    Row newRow(TalkClass kind) const { return {.line = site_.line, .kind = kind}; }

    void finishCues(Row& row) {
        // The exchange leaves `brackets_` empty, which tells `readLine` that the cues have been
        // taken.
        cueParser_.read(std::exchange(brackets_, {}), row.cues, site_);
        checkCuesSuit(row, site_);
    }

    // A route takes rows until it has an exit. `@round` is the exception: its exit is set at once,
    // but talk may follow until `@fight` closes the route.
    void requireOpenRoute() const {
        if (route_->exit != Exit::None && route_->exit != Exit::Round)
            throw Mistake(
                "this row is never reached: its route has ended above. Start another with `== NUMBER`");
        if (route_->exit == Exit::Round && route_->rows.back().kind == TalkClass::NEXT_ROUND)
            throw Mistake("this row is never reached: `@fight` ends its route");
    }

    // Sets the exit once all tests have passed, so a refused exit leaves the route as it was. It
    // adds no row; callers that need one do so afterwards.
    void endRoute(Exit exit) {
        requireOpenRoute();
        if (route_ == &play_.prologue)
            throw Mistake("a prologue does not branch, jump or end the stage");
        if (route_->exit == Exit::Round)
            throw Mistake("only plain talk may stand between `@round` and `@fight`");
        route_->exit = exit;
    }

    Row& addRow(Row row) {
        // A row whose kind runs no effects, or one with a special heroine, gets a carrier row
        // directly before it that runs them in its place.
        if (!runsEffects(row.kind) || row.heroine)
            addCarrierFor(row);
        return route_->rows.emplace_back(std::move(row));
    }

    void addCarrierFor(Row& row) {
        Row& carrier = route_->rows.emplace_back(newRow(TalkClass::BACKGROUND));
        carrier.carrier = true;
        if (row.heroine) {
            // A special picture would bring back the heroine before or, in the last stage, his old clothes.
            carrier.cues.figures = {{.slot = PLAYER_SLOT, .vacate = play_.stageNo == story::LAST_STAGE},
                                    {.slot = HEROINE_SLOT, .vacate = true}};
            return;
        }
        // These cues move to the carrier, so that they do not stay on the row as well. `keepFx` is
        // copied and remains on both.
        carrier.cues.figures = std::exchange(row.cues.figures, {});
        carrier.cues.fx = std::exchange(row.cues.fx, {});
        carrier.cues.keepFx = row.cues.keepFx;
        carrier.cues.swim = std::exchange(row.cues.swim, {});
        carrier.cues.snap = std::exchange(row.cues.snap, false);
    }

    void readSpeech(Words head, std::string_view text) {
        Row row = newRow(TalkClass::SERIF);
        row.text = withBreaks(text);
        // True for the single line allowed between an escape and its first spot. A second such
        // line finds `overPicture` set on the row before, and `requireOpenRoute` refuses it.
        row.overPicture =
            route_->exit == Exit::Search && route_->leads.empty() && !route_->rows.back().overPicture;
        if (!row.overPicture)
            requireOpenRoute();

        int chatIcon = 0;
        // A bad speaker is reported here and not passed on. The cues are still checked and the row
        // is still added, so options below find their spoken line.
        try {
            const std::string name = head.word("a speaker");
            const auto part = cast_.find(name);
            if (!part)
                throw Mistake("unknown speaker " + code(name) + "; make a name of your own with `cast`");
            row.speaker = part->speaker;
            chatIcon = part->chatIcon;
            cueParser_.readFigure(name, *part, head, row.cues);
        } catch (const Mistake& mistake) {
            site_.refuse(mistake.what());
        }
        finishCues(row);

        // Kind, speed and icon are known only after `finishCues` has read the brackets. A `from`
        // cue takes precedence over the speaker's chat icon.
        if (row.cues.big)
            row.kind = TalkClass::SERIF_BIG;
        row.attr = row.cues.speed;
        row.attr2 = row.cues.from ? row.cues.from : chatIcon;
        addRow(std::move(row));
    }

    void readCommandLine(std::string_view text) {
        const auto arrow = splitAt(text, "->");
        Words words(arrow ? arrow->first : text);
        const std::string command = words.word("a command");
        if (const TalkClass kind = script::meaningOf(ENDING_WORDS, command); kind != TalkClass::NONE)
            return readEnding(kind, words);

        Row row = newRow(TalkClass::NONE);
        readCommand(command, words, row);
        finishCues(row);
        // Only a next-stage row or an advert names its target on the same line. The arrow must be
        // there for those two and must be absent for other commands.
        const bool leadsOn = script::isNextStage(row.kind) || row.kind == TalkClass::AD_VIEW;
        if (leadsOn != arrow.has_value())
            throw Mistake(leadsOn ? "write " + code("@" + command + " -> route")
                                  : "a jump takes a line of its own");

        // `addRow` does not ask whether the route is open, so each branch settles that first.
        // `@round -> 7` sets the exit, notes route 7 as its lead, and then adds its row.
        if (leadsOn) {
            endRoute(row.kind == TalkClass::AD_VIEW ? Exit::Advert : Exit::Round);
            route_->leads.push_back({site_.line, std::string(arrow->second)});
        } else if (script::isEscape(row.kind)) {
            endRoute(Exit::Search);
        } else if (row.kind == TalkClass::NEXT_ROUND && route_->exit != Exit::Round) {
            throw Mistake("`@fight` needs a `@round -> route` before it, in the same route");
        } else {
            requireOpenRoute();
        }
        addRow(std::move(row));
    }

    // The ways out of a route.

    void readJump(std::string_view target) {
        endRoute(Exit::Jump);
        route_->leads.push_back({site_.line, std::string(target)});
    }

    void readOption(std::string_view text) {
        // The search cannot fail, because the text starts with `*` and the last mark fits that.
        const auto& [mark, kind] = *std::ranges::find_if(
            OPTION_MARKS, [&](const auto& known) { return text.starts_with(known.word); });
        // The first option ends the route; those after it only add leads.
        if (route_->exit != Exit::Choice) {
            endRoute(Exit::Choice);
            if (route_->rows.empty() || !script::isLine(route_->rows.back().kind))
                site_.refuse("options follow directly on the spoken line that asks, in the same route");
        }
        const auto arrow = splitAt(text.substr(mark.size()), "->");
        if (!arrow)
            throw Mistake("write `* text -> route`");

        Row row = newRow(kind);
        row.speaker = script::CharacterNo::ME;
        // `* near | Go home -> 12` gives the text `Go home`, the attribute `near` and the target
        // `12`. Without a bar, all before the arrow is text.
        const auto detail = splitAt(arrow->first, "|");
        row.text = withBreaks(detail ? detail->second : arrow->first);
        if (detail)
            row.attr = withBreaks(detail->first);
        finishCues(row);
        // The row travels in the lead and is not added here. The linker puts it at the front of
        // the target route.
        route_->leads.push_back({site_.line, std::string(arrow->second), std::move(row)});
    }

    void readSpot(std::string_view target) {
        if (route_->exit != Exit::Search)
            throw Mistake("spots follow an `@escape` or a `@search`, with at most one line between");
        // An advert spot has no target but a row of its own, by which `linkSpots` tells it from a
        // spot that leads to a route.
        if (target == "advert")
            route_->leads.push_back({site_.line, "", newRow(TalkClass::AD_VIEW)});
        else
            route_->leads.push_back({site_.line, std::string(target)});
    }

    void readEnding(TalkClass kind, Words& words) {
        // Set before anything can fail, so that the card texts under a refused ending have
        // somewhere to go and bring no further messages.
        ending_ = &discarded_;
        endRoute(Exit::Ending);
        // Added before the number is read, so the route keeps its closing row even if the rest of
        // the line is wrong.
        Row& row = addRow(newRow(kind));
        finishCues(row);
        const int number = words.number("the ending's number");
        row.attr = number;
        if (play_.endings.contains(number))
            throw Mistake("ending " + std::to_string(number) + " stands on line " +
                          std::to_string(play_.endings[number].row->line) +
                          " already; jump to its route instead");
        // From here on the ending is on record. A mistake in its rarity still leaves its card
        // texts to the real entry.
        ending_ = &(play_.endings[number] = {.route = route_, .row = &row});

        if (kind == TalkClass::RELEASE) {
            if (!words.skip("opens"))
                throw Mistake("write `@secret N opens STAGE TITLE`");
            row.attr2 = words.number("a stage", 1, script::Pro::MAX_STAGE_COUNT);
            words.skip("★4");
            ending_->rarity = static_cast<int>(script::ResultStatus::RELEASE);
        } else {
            const std::string stars = words.word("a rarity");
            if (!stars.starts_with(STAR))
                throw Mistake("the rarity, from ★1 to ★3, stands before the title");
            // `@clear 3 ★2 TITLE` gives ending 3 a rarity of 2. The star is cut off by its length
            // in bytes, as it takes more than one.
            ending_->rarity =
                Words(std::string_view(stars).substr(STAR.size())).number("a rarity", 1, HIGHEST_RARITY);
        }
        ending_->title = {withBreaks(words.rest()), site_.line};
    }

    /// A second `comment:` or `said:` goes on with a new line of the first.
    void readCardText(Ending::Text Ending::*which, std::string_view text) {
        if (!ending_)
            throw Mistake("`comment:` and `said:` stand under their ending");
        Ending::Text& card = ending_->*which;
        // A line of 0 means that this text has not begun.
        if (card.line)
            card.text += '\n' + withBreaks(text);
        else
            card = {withBreaks(text), site_.line};
    }

    Screenplay& play_;
    Site site_;
    // `cueParser_` is built from this, so it must be declared first.
    Cast cast_;
    CueParser cueParser_;
    std::string brackets_; ///< The cues of the current line that no row has taken yet.
    // Null until the first heading. Endings keep a copy of it, so `play_.routes` must not move its
    // elements as it grows.
    Route* route_ = nullptr;
    Ending* ending_ = nullptr;
    Ending discarded_; ///< Takes the texts of an ending that was refused.
};

} // namespace

void parse(std::string_view source, Pictures& pictures, Screenplay& play, Report& report) {
    // With the mark left in, the first line would not begin with `stage ` and would not be read as
    // the heading.
    if (source.starts_with(BYTE_ORDER_MARK))
        source.remove_prefix(BYTE_ORDER_MARK.size());
    Parser parser(pictures, play, report);
    while (!source.empty()) {
        // The last line may lack its newline. For a remaining `ab`, the length is 2 and the step
        // below is held to 2, which ends the loop.
        const std::size_t length = std::min(source.find('\n'), source.size());
        parser.readLine(source.substr(0, length));
        source.remove_prefix(std::min(length + 1, source.size()));
    }
    if (play.title.empty())
        report.refuse(1, "a screenplay starts with `stage N TITLE`");
}

} // namespace screenplay
