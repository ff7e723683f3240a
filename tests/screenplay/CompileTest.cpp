/*
 * Compiles a small screenplay and checks the rows, branches, endings and effects that the game
 * would read. `load` sends the result through the stage file's text and the game's own loader, so
 * the writing and the reading are tested together. Cases are made by replacing a piece of
 * `SMALL_STAGE`, and rows are then looked up by stage, route and position. `joined` and
 * `effectsOf` flatten rows into short texts for comparison. The last test skips the loader and
 * looks at the report itself.
 */
#include "ScreenplayFixture.h"
#include "SmallStage.h"

#include "screenplay/Tables.h"

#include <gmock/gmock.h>

namespace screenplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Empty cells keep their separator inside a row but vanish at its end.
std::string joined(const std::vector<script::Cell>& cells, char separator) {
    std::string text;
    for (const script::Cell& cell : cells)
        text += (cell.empty() ? "" : cell.text()) + separator;
    // For the cells `a`, empty, `b`, empty this gives `a||b`. If there is nothing but separators,
    // the search returns `npos`, and adding 1 wraps to 0, which gives an empty text.
    return text.substr(0, text.find_last_not_of(separator) + 1);
}

class Compile : public ScreenplayFixture {
protected:
    /// The stage as the game's own loader reads it.
    script::StageScript load(const std::string& source) {
        const Compiled compiled = compile(2, source, pictures);
        // Faults that merely mark unfinished work are let through, as `refusals` leaves them out.
        EXPECT_THAT(refusals(compiled.report), IsEmpty());
        return script::StageFile::load(stageFileText({{2, compiled.stage}})).stage(2);
    }

    // An empty cell in the middle shows as two spaces, hence `effect  1` and `quickMoveTo 1  99`
    // in the expectations.
    static std::string effectsOf(const script::StageScript& stage, std::string_view name) {
        std::string text;
        for (const script::EffectRow& effect : stage.effects(name))
            text += (text.empty() ? "" : "; ") + joined(effect.cells, ' ');
        return text;
    }
};

TEST_F(Compile, ASmallStageComesOutAsTheGameReadsIt) {
    const script::StageScript stage = load(SMALL_STAGE);
    // `2_3_02` is stage 2, route 3, row 2. The words of an option take row 01 of the route they
    // open, so the first line spoken in `== 3 shout` stands at 02. A full-width slash in the
    // source becomes a line break.
    const auto row = [&](const char* name) { return joined(stage.textList.at(name).cells, '|'); };

    EXPECT_EQ(joined(stage.prolog.at("p_2_02").cells, '|'), "||||Prolog2_2|background|fadeInOutBack");
    EXPECT_EQ(row("2_1_02"), "……お静かに。\n図書館ですので。|gatan||2||serif");
    EXPECT_EQ(row("2_3_01"), "腹の底から\n名乗りを上げる|||1||select|叫ぶ");
    EXPECT_EQ(row("2_3_02"), "たのもう！|||1||serifBig");
    EXPECT_EQ(row("2_3_07"), "|||||BAD|1");
    EXPECT_EQ(row("2_4_01"), "自分で探す|||1||yoyuSelect");
    EXPECT_EQ(row("2_4_02"), "|||||escape");
    EXPECT_EQ(row("2_4_04"), "|||||adView");
    // The question comes after the three lines of route 1 and so has row 04, which leads to the
    // first rows of both options.
    EXPECT_THAT(stage.branchMap.at("2_1_04"), ElementsAre("2_2_01", "2_3_01"));
    EXPECT_THAT(stage.branchMap.at("2_4_03"), ElementsAre("2_5_01", "2_6_01", "2_4_04"));

    // The row named here, `2_3_06`, is the last spoken line before `@miss`, whose own row is 07.
    EXPECT_EQ(joined(stage.ending(1).cells, '|'),
              "一生貸出停止|道場と図書館の区別から\n始めなさい。|2|2_3_06|1|返す本すら、ない。");
    EXPECT_EQ(joined(stage.ending(2).cells, '|'), "三年ごしの返却|やればできるじゃない。|3|2_6_06|2");
    EXPECT_EQ(stage.titleR[1].text(), "閉館前の図書館");
}

TEST_F(Compile, WhatTheWriterLeavesUnsaidIsFilledIn) {
    const struct {
        const char* why;
        // Left empty together with `to`, it compiles the small stage unchanged. Otherwise it must
        // occur there word for word, or the replacement throws.
        const char* from;
        const char* to;
        const char* row;
        const char* effects;
    } cases[] = {
        {"the start undoes the prologue and hides whoever has no look", "", "", "2_1_01",
         "changeChara 1 14; changeChara 2 4; moveTo 1 157 157; visibleChara 3; visibleChara 4"},
        {"an extra comes in unseen before a question, as the last row's effect ends", "", "", "2_1_03",
         "SPChara 3 201; visibleChara 3; effect  1"},
        {"a gag ends before he has to think", "", "", "2_2_03", "changeChara 2 1; restore 1"},
        {"unless he stays as he is", "*! ", "*= ", "2_2_03", "changeChara 2 1"},
        {"a gag never goes over an extra", "", "", "2_3_02", "restore 3; SPChara 3 202; effect  9"},
        {"a look brings the extra back", "", "", "2_3_03", "restore 3; SPChara 3 201; changeChara 3 18"},
        {"and the slot's own figure is not lost", "女 angry:", "ヨルベ calm:", "2_3_04",
         "restore 3; changeChara 3 1; effect  3"},
        {"a kept effect returns after a passing one", "", "", "2_3_05", "changeChara 1 12; effect  9"},
        {"hidden figures stay hidden after an escape", "", "", "2_5_01", "visibleChara 3; visibleChara 4"},
        {"a gag on only one way into a row ends there too", "心: ここじゃない。", "女 gag 202: ここじゃない。",
         "2_6_02", "restore 2; changeChara 2 17"},
        {"a question restores what a rollback drops", "[店員 hide]",
         "[女 loop sway front; swim on; fx fire keep]", "2_2_03",
         "changeChara 2 1; restore 1; effect  9; swimon; front 2; loopAnimation 2 sway"},
        {"the real move sets the pace, and the wait comes last", "俺 sad:", "俺 hold run 0 99: [女 at 5]",
         "2_3_05", "moveTo 2 5 5; quickMoveTo 1  99; waitAnimation; effect  9"},
        {"a row that runs no effects gets one that does", "@escape", "@escape [女 hide]", "2_4_02",
         "visibleChara 2"},
        {"a face inside a group picture", "女 shy:", "女 within 203 shy:", "2_6_04",
         "SPForegroundChara 2 203 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(effectsOf(load(smallStageWith(c.from, c.to)), c.row), c.effects) << c.why;
}

TEST_F(Compile, RoundsAdvertsAndLoopsLeadOnAndStillReplay) {
    // Moves `found` to route 20, which frees the numbers from 8 on and shows that rows follow the
    // number in the heading, not the position in the source.
    std::string source = smallStageWith("== 6 found", "== 20 found");
    const std::string_view wrongSpot = "心: ここじゃない。\n-> found";
    const script::StageScript stage =
        load(source.replace(source.find(wrongSpot), wrongSpot.size(), R"(心: もう一度？
* 広告 -> poster
* 進む -> next
* 戻る -> back
== 8 back
-> search
== 9 poster
@advert -> found
== 10 next
@frame night 5
@round -> again
女: 第二問です。 [bgm bgm2]
@fight
== 11 again
女 calm: どうぞ。
女: 答えは？ [se ringing]
* はい -> yes
* いいえ -> no
== 12 yes
-> found
== 13 no
-> found)"));
    using enum script::TextID;
    EXPECT_THAT(stage.branchMap.at("2_8_01"), ElementsAre("2_4_02")) << "a jump lands past the option";
    // Row 01 is the option's text, so the advert is row 02, and it carries the row to go on with.
    EXPECT_EQ(stage.textList.at("2_9_02")[ATTR].text(), "2_20_01");
    // The label `night` stands for frame 3 in the fixture's `Stage2Back`, and the number is what
    // gets written.
    EXPECT_EQ(stage.textList.at("2_10_02")[ATTR], script::Cell(3));
    // The round and the fight in row 05 must name the same row, the first of route 11.
    EXPECT_EQ(stage.textList.at("2_10_03")[ATTR].text(), "2_11_01");
    EXPECT_THAT(stage.branchMap.at("2_10_05"), ElementsAre("2_11_01"));
    EXPECT_EQ(stage.textList.at("2_11_02")[BGM].text(), "bgm2") << "a round's start forgets the music";
    // `found` has seven rows, from `@item` to `@clear`, so the stop sits on the ending's own row.
    EXPECT_EQ(stage.textList.at("2_20_07")[SE].text(), "stop") << "the ringing ends with the story";
}

TEST_F(Compile, OnlyADraftMayLackPicturesAndEndings) {
    const Report report = compile(2, smallStageWith("@item 201", "@item 299"), pictures).report;
    // The argument allows a draft. The same report passes as a draft and fails as a finished
    // stage.
    EXPECT_TRUE(report.passes(true));
    EXPECT_FALSE(report.passes(false));
    EXPECT_THAT(report.faults(), testing::IsSupersetOf(
                                     {Fault{44, "there is no clip `Item299`", true},
                                      Fault{1, "this stage has 12 endings, but ending 4 has no route", true}}));
}

} // namespace
} // namespace screenplay
