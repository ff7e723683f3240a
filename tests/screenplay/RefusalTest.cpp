/*
 * Breaks the small screenplay in one place at a time and checks that the compiler names the
 * mistake at the right line. A case replaces the first occurrence of a text, compiles the result,
 * and looks for a message with the given line number and fragment. `refusals` drops faults that
 * only mark unfinished work, so what is matched here would stop even a draft. The remaining tests
 * cover several mistakes in one line, the rules of stage 11, and sources with lines taken out or
 * cut short.
 */
#include "ScreenplayFixture.h"
#include "SmallStage.h"

#include <gmock/gmock.h>

namespace screenplay {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Refusal = ScreenplayFixture;

auto refusal(int line, const char* message) {
    return AllOf(StartsWith(std::to_string(line) + ": "), HasSubstr(message));
}

TEST_F(Refusal, EachMistakeIsReportedAtItsLine) {
    const struct {
        const char* from;
        // The overlong texts go just past their limits: 21 characters where 20 fit, 13 for 12, 19
        // for 18, 15 for 14 and 17 for 16. A changed limit therefore shows up at once.
        const char* to;
        int line;
        // A fragment of the message, so the rest of its wording may change.
        const char* message;
    } cases[] = {
        // Unknown words.
        {"女 cold: ……", "犬: ……", 11, "unknown speaker `犬`"},
        {"se gatan", "se boing", 11, "unknown sound `boing`"},
        {"se gatan", "bgm gatan", 11, "unknown music"},
        {"女 cold", "女 frosty", 11, "`Chara2_2` has no look or motion `frosty`"},
        {"fx wind", "fx snow", 11, "has no effect `snow`"},
        {"fx wind", "back 4", 11, "`Stage2Back` has no frame 4"},
        {"fadeInOutBack", "swirl", 6, "unknown background keyword"},
        {"@item 201", "@itme 201", 44, "unknown command"},
        {"-> whisper", "-> wisper", 13, "there is no route"},
        // Texts.
        {"一生です。", "あいうえおかきくけこさしすせそたちつてとな", 27, "3 lines of 20"},
        {"一生です。", "一／二／三／四", 27, "overflows the talk window"},
        {"たのもう！", "あいうえおかきくけこさしす", 23, "2 lines of 12"},
        {"小声で話す", "あいうえおかきくけこさしすせそたちつて", 13, "1 line of 18"},
        {"腹の底から", "あいうえおかきくけこさしすせそたちつてとな", 14, "confirmation"},
        {"一生貸出停止", "あいうえおかきくけこさしすせそ", 28, "1 line of 14"},
        {"始めなさい。", "あいうえおかきくけこさしすせそたち", 29, "6 lines of 16"},
        {"返す本すら、ない。", "一／二／三", 30, "2 lines of 21"},
        {"。／図書館", "／。図書館", 11, "must not start with `。`"},
        {"一生です。", "一生🦄", 27, "the font lacks"},
        // Routes and endings.
        {"+ wrong", "+ found", 39, "never reached"},
        {"-> found", "", 39, "runs out"},
        {"-> found", "-> wrong", 39, "no way leads"},
        {"-> search", "-> poster\n== 8 poster\n@advert -> search", 52, "a replay of this ending would stop"},
        {"== 5 wrong", "== 15 wrong", 41, "tens digit"},
        {"-> shout", "-> whisper", 14, "a route of its own"},
        {"女 calm: どの棚ですか。", "@wait 5", 19, "the spoken line that asks"},
        {"俺 sad: まだ何も借りてません。", "", 28, "this one has 5"},
        {"@miss 1", "@clear 1", 28, "three decisions"},
        {"@normal 3", "@normal 4", 60, "ending 3 has no route"},
        {"@normal 3", "@normal 2", 60, "already"},
        {"@normal 3 ★1", "@secret 3 opens 13", 60, "no secret clear"},
        {"地: 閉館まで、あと十分。", "-> 1", 5, "does not branch"},
        {"+ advert", "", 33, "has 3 spots, but 2"},
        {"女 surprised: それ、探していたんです。", "@fight", 45, "needs a `@round"},
        // Stagecraft.
        {"俺 smug: あの本しかない。 [女 thinking]", "@wait 1", 10, "starts on a spoken line"},
        {"俺 smug: あの本しかない。 [女 thinking]", "俺: やあ。", 10, "their looks"},
        {"[女 thinking]", "[bgm bgm2]", 10, "music of a first line"},
        {"女 calm:", "女 gag 202:", 18, "cannot hold a `gag`"},
        {"女 calm:", "女 flip:", 18, "bare `flip`"},
        {"fx wind", "back leftMoveBack", 12, "a pan"},
        {"fx wind", "bgm stopFade", 12, "a music fade"},
        {"俺 gag 202: 実は探しものが。 [店員 hide]", "@open 5", 18, "an open header"},
        {"俺 gag 202: 実は探しものが。 [店員 hide]", "@inset show 2", 18, "any inset but number 1"},
        {"小声で話す", "小声で話す [se gatan]", 13, "an option takes no `se`"},
        {"俺 shocked hop", "俺 loop hop; hold", 11, "`hold` needs"},
        {"smile at 320", "smile", 12, "off stage"},
        {"女 angry:", "カノ父 angry:", 25, "has no picture yet"},
        {"女 calm:", "女 calm: [店員 run 0 9]", 18, "is hidden"},
        {"心: どこか", "俺 smug: どこか", 34, "over an escape picture"},
        {"@item 201", "@link 201 9", 50, "still up"},
        {"fadeInOutBack", "backFramePlay", 6, "has no end"},
        {"se button2", "se ringing", 7, "the prologue would leave"},
    };
    // Other faults may come along, since one broken line can upset what follows. The test below is
    // the one that forbids such echoes.
    for (const auto& c : cases)
        EXPECT_THAT(refusals(compile(2, smallStageWith(c.from, c.to), pictures).report),
                    Contains(refusal(c.line, c.message)))
            << c.from << " -> " << c.to;
}

TEST_F(Refusal, SeveralMistakesComeAtOnceWithoutEchoes) {
    // The new line has four mistakes: an unknown speaker, a second text line that starts with `！`,
    // a misspelt look and an unknown sound.
    const auto source =
        smallStageWith("女 cold: ……お静かに。／図書館ですので。 [俺 shocked hop; se gatan; fx wind]",
                       "犬: ／！ [俺 shoked; se boing]");
    // `ElementsAre` demands exactly these four in this order, so a follow-on fault, such as one
    // about the unknown speaker's look, would fail the test.
    EXPECT_THAT(refusals(compile(2, source, pictures).report),
                ElementsAre(refusal(11, "shoked"), refusal(11, "must not start"), refusal(11, "boing"),
                            refusal(11, "unknown speaker")));
}

TEST_F(Refusal, TheChatStageHasRulesOfItsOwn) {
    const auto found = refusals(compile(11, R"(stage 11 眠れない夜
== prologue
地: 夜。
== 1
女: 起きてる？
女 calm: NAME:くん。 [from 6]
@stamp 99 from 6
-> 15
== 15
@miss 10 ★1 朝
  comment: おはよう。)",
                                        pictures)
                                    .report);
    for (const auto& expected :
         {refusal(5, "add `[from N]`"), refusal(6, "no heroine until"), refusal(6, "`NAME:`"),
          refusal(7, "no frame 99"), refusal(10, "ending 10 alone")})
        EXPECT_THAT(found, Contains(expected));
}

TEST_F(Refusal, NoLineLeftOutBringsTheCompilerDown) {
    // `SMALL_STAGE` ends in a newline, so the loop reaches its last line too.
    for (std::size_t start = 0, end; (end = SMALL_STAGE.find('\n', start)) != std::string::npos;
         start = end + 1) {
        // The newline stays behind, so the line is left empty and the later ones keep their
        // numbers.
        EXPECT_NO_THROW(compile(2, std::string(SMALL_STAGE).erase(start, end - start), pictures));
        // The same stage cut off after this line, which leaves routes unfinished and jumps without
        // a target. Faults are welcome here, and just an exception counts as failure.
        EXPECT_NO_THROW(compile(2, SMALL_STAGE.substr(0, end), pictures));
    }
}

} // namespace
} // namespace screenplay
