/*
 * Checks that the texts of a screenplay can be shown: that the font has their letters, that no
 * line starts with a forbidden one, and that each text fits its field in the game's own clips.
 * `checkTexts` walks the prologue, the routes and the endings. `checkRow` decides in which fields
 * a row's text appears, and `check` puts in a name before it hands the text to `checkLetters` and
 * `checkFit`. What is wrong is refused through a `Site`, which ties the message to a line of the
 * screenplay.
 */
#include "screenplay/Checks.h"

#include "display/TextField.h"
#include "platform/Utf8.h"
#include "screenplay/Words.h"
#include "script/Pro.h"

namespace screenplay {

namespace {

// Closing punctuation and small kana, which Japanese typesetting keeps away from the start of a
// line.
constexpr std::u32string_view NEVER_FIRST = U"、。」』）！？ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::string_view NAME_MARK = script::Pro::REPLACE_TEXT_NAME;
// Takes the place of the name mark when a text is checked and measured.
constexpr std::string_view DEFAULT_NAME = "俺";
constexpr std::size_t MOST_WIDE_OPTIONS = 3;
/// The mark of an option that opens a confirmation takes the rest of its plate.
constexpr std::size_t LONGEST_SHORT_TEXT = 14;

/// A text field of the game.
struct Field {
    // `what` is the wording for messages; `clip` names the clip to inspect and `path` leads to the
    // text inside it.
    const char* what;
    const char* clip;
    const char* path;
    bool takesName = false; ///< The game puts the player's name in for the mark.
};

constexpr Field TALK{"the talk window", "TalkMC", "talkText", true};
constexpr Field BIG_TALK{"the talk window in big type", "TalkMC", "bigTalkText", true};
constexpr Field WIDE_OPTION{"an option", "SelectsPop", "selects1.select1.selectNode.bodyText"};
constexpr Field NARROW_OPTION{"one of four or more options", "SelectsPop",
                              "selects2.select1.selectNode.bodyText"};
constexpr Field DETAIL{"an option's confirmation", "SelectsPop", "detailSelect.selectNode.bodyText"};
constexpr Field BUBBLE{"a chat bubble", "LimeBubble", "talkText"};
constexpr Field TITLE{"an ending's title", "CommentView", "endInfo.titleText"};
constexpr Field COMMENT{"an ending's comment", "CommentView", "commentText"};
constexpr Field SAID{"an ending's `said`", "CommentView", "serifAria.bodyText"};

class TextCheck {
public:
    TextCheck(Pictures& pictures, Report& report) : pictures_(pictures), report_(report) {}

    void checkRow(const Row& row) {
        // One row may be checked against both the talk window and the chat bubble, as the two
        // tests are independent.
        if (row.isSpoken() && row.text != "onchi")
            check(row.text, row.kind == TalkClass::SERIF_BIG ? BIG_TALK : TALK, row.line);
        if (row.inChat)
            check(row.text, BUBBLE, row.line);
        if (!row.asks())
            return;
        // The number of options decides the plate for all of them: three get the wide one, four
        // the narrow one.
        const Field& plate = row.next.size() > MOST_WIDE_OPTIONS ? NARROW_OPTION : WIDE_OPTION;
        for (const Row* option : row.next) {
            // An option's `attr` is its short text. Without it the full text goes on the plate;
            // with it the plate shows the short text and the confirmation shows the full one.
            check(option->attr.empty() ? option->text : option->attr.text(), plate, option->line);
            if (option->attr.empty())
                continue;
            check(option->text, DETAIL, option->line);
            // Counts characters and not bytes: fourteen kana take 42 bytes in UTF-8 but still
            // pass.
            if (platform::decodeUtf8(option->attr.text()).size() > LONGEST_SHORT_TEXT)
                Site{report_, option->line}.refuse("an option's short text holds " +
                                                   std::to_string(LONGEST_SHORT_TEXT) + " characters");
        }
    }

    void check(std::string text, const Field& field, int line) {
        const Site site{report_, line};
        if (text.empty())
            return site.refuse("the text for " + std::string(field.what) + " is missing");
        // Replaces the first mark only. A second one, or any mark in a field that takes no name,
        // is still there for the next test to refuse.
        if (const auto mark = text.find(NAME_MARK); field.takesName && mark != text.npos)
            text.replace(mark, NAME_MARK.size(), DEFAULT_NAME);
        if (text.find(NAME_MARK) != text.npos)
            site.refuse("`NAME:` becomes the player's name only in the talk window, and once in a text");
        checkLetters(text, site);
        checkFit(text, field, site);
    }

    void checkLetters(const std::string& text, const Site& site) const {
        // Starting with a line feed makes the first letter of the text count as the start of a
        // line.
        char32_t before = U'\n';
        for (const char32_t letter : platform::decodeUtf8(text)) {
            if (letter != U'\n' && (letter == U'\uFFFD' || !pictures_.graphics().hasGlyph(letter)))
                site.refuse("the font lacks " + code(platform::encodeUtf8(letter)));
            if (before == U'\n' && NEVER_FIRST.find(letter) != NEVER_FIRST.npos)
                site.refuse("a line of text must not start with " + code(platform::encodeUtf8(letter)));
            before = letter;
        }
    }

private:
    void checkFit(const std::string& text, const Field& field, const Site& site) const {
        const display::Clip* clip = pictures_.inspect(field.clip, site);
        if (!clip)
            return;
        // Lines are broken by hand, even where the field could wrap them.
        const auto probe = clip->text(field.path).blankCopy();
        // With wrapping off, a line that is too long overflows instead of running on into the
        // next.
        probe->setWordWrap(false);
        probe->setText(text);
        if (!probe->overflows())
            return;

        // These figures serve the message only; the probe has already decided. Both are rounded
        // down: a box 600 wide with size 28 and spacing 2 holds 600 / 30 = 20 columns.
        const display::TextStyle& style = probe->style();
        const int columns = static_cast<int>(style.box.width / (style.size + style.spacing));
        const int lines = static_cast<int>(style.box.height / (style.size * style.leading));
        site.refuse("the text overflows " + std::string(field.what) + ", which holds " + std::to_string(lines) +
                    (lines == 1 ? " line of " : " lines of ") + std::to_string(columns) + " characters" +
                    (lines == 1 ? "" : "; `／` breaks a line"));
    }

    Pictures& pictures_;
    Report& report_;
};

} // namespace

void checkTexts(const Screenplay& play, Pictures& pictures, Report& report) {
    TextCheck texts(pictures, report);
    // The stage's title has no field here, so only its letters are checked.
    texts.checkLetters(play.title, {report, 1});
    for (const Row& row : play.prologue.rows)
        texts.checkRow(row);
    for (const Route& route : play.routes)
        for (const Row& row : route.rows)
            texts.checkRow(row);

    for (const auto& [number, ending] : play.endings) {
        if (ending.title.line)
            texts.check(ending.title.text, TITLE, ending.title.line);
        texts.check(ending.comment.text, COMMENT, std::max(ending.comment.line, ending.row->line));
        if (ending.said.line)
            texts.check(ending.said.text, SAID, ending.said.line);
    }
}

} // namespace screenplay
