/*
 * Checks text that is typed into a field character by character, and placeholders that are filled
 * in one go. The writer takes text, is started, and then either shows one more step per writeLoop
 * or everything at once; it breaks lines, scrolls and colours on the way. Expected values are the
 * field's plain text, except where colour matters.
 */
#include "support/StageFixture.h"
#include "toolkit/TextReplace.h"
#include "toolkit/TextWrite.h"

#include <gmock/gmock.h>

namespace toolkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A field of three lines of four full-width characters.
class Typewriter : public support::StageFixture {
protected:
    std::shared_ptr<display::TextField> makeField() {
        display::TextStyle style;
        // Four characters of 20 units take 80 of the 83, and a fifth does not fit.
        style.box = {0, 0, 83, 70};
        style.size = 20;
        style.leading = 1;
        return std::make_shared<display::TextField>(platform.graphics(), style);
    }

    std::string writeAll(std::string_view text) {
        writer.clearText();
        writer.addText(text);
        writer.writeStart();
        writer.textAllWrite();
        return field->text();
    }

    /// What the field shows after each frame of writing.
    std::vector<std::string> type(std::string_view text) {
        writer.addText(text);
        writer.writeStart();
        std::vector<std::string> shown;
        while (writer.writeLoop() == TextWrite::Progress::Writing)
            shown.push_back(field->text());
        return shown;
    }

    std::shared_ptr<display::TextField> field = makeField();
    TextWrite writer{*field};
};

TEST_F(Typewriter, WrapsScrollsAndKeepsTextOutOfTheMarkup) {
    // ΘΘ breaks a line as a newline does, carriage returns and trailing breaks vanish, a fourth
    // line pushes out the first, and markup stays literal.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか", "あいうえ\nおか"}, {"あ\r\nいΘΘう\n", "あ\nい\nう"}, {"一\n二\n三\n四", "二\n三\n四"},
        {"<b>\n&lt;", "<b>\n&lt;"},         {"a b\n c", "a b\n c"},           {" \r\n", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(writeAll(text), shown);
    EXPECT_EQ(writer.writeLoop(), TextWrite::Progress::Idle);
}

TEST_F(Typewriter, ACharacterWiderThanTheFieldGetsALineOfItsOwn) {
    writer.setColor("大", "#FF0000", 100);
    EXPECT_EQ(writeAll("あ大い"), "あ\n大\nい");
}

TEST_F(Typewriter, TypesWholeCharactersAndGoesOnAfterMoreText) {
    EXPECT_THAT(type("𠮷a"), ElementsAre("𠮷", "𠮷a"));
    // Text added after the end goes on a new line, and its first frame still shows the old text.
    EXPECT_THAT(type("あ"), ElementsAre("𠮷a", "𠮷a\nあ"));
}

TEST_F(Typewriter, WaitsForItsSpeedAndForPauses) {
    writer.setWriteSpeed(2);
    writer.setMachi("、", 1);
    writer.setMachiNoDisp("_", 1);
    // At speed 2 a character holds for two frames. The comma holds for three because of its pause,
    // and い for four because the unseen _ takes its time too.
    EXPECT_THAT(type("あ、い_う"), ElementsAre("あ", "あ", "あ、", "あ、", "あ、", "あ、い", "あ、い", "あ、い",
                                               "あ、い", "あ、いう"));
}

TEST_F(Typewriter, ColoursARegisteredLineAcrossItsBreaksOnlyWhereItFits) {
    writer.setColor("あ\nい", "#FF61BA");
    // The first colour registered for a line wins over this one.
    writer.setColor("あ\nい", "#000001");
    writeAll("あ\nい");
    EXPECT_THAT(field->htmlText(), testing::ContainsRegex("#FF61BA\">あ.*#FF61BA\">い"));
    writeAll("あい");
    EXPECT_THAT(field->htmlText(), Not(HasSubstr("#FF61BA")));
}

TEST_F(Typewriter, TheFontSizeCanBeChangedAndRestored) {
    writer.setFontSize(40);
    EXPECT_EQ(writeAll("あいう"), "あい\nう");
    writer.setDefaultFontSize();
    EXPECT_EQ(writeAll("あいう"), "あいう");
}

TEST_F(Typewriter, PlaceholdersTakePlainValuesAgainAndAgain) {
    field->setText("NO: TITLE: NO:");
    // Must follow setText, because every replace starts from the text found now. Only the first
    // NO: is filled, and the TITLE: inside an inserted value is left alone.
    TextReplace pattern(*field);
    pattern.replace({{"NO:", "<TITLE:>"}, {"TITLE:", "A&B"}, {"VALUE:", "unused"}});
    EXPECT_EQ(field->text(), "<TITLE:> A&B NO:");
    pattern.replace({{"TITLE:", "雨"}, {"NO:", "3"}});
    EXPECT_EQ(field->text(), "3 雨 NO:");
}

} // namespace
} // namespace toolkit
