/*
 * Loads one small stage file, written out as JSON, and checks what is read from it and what is
 * refused. The tests share the STAGE text: some read it as it stands, others change a snippet or
 * cut it short and look at the StageFileError. A new row, key or line break in STAGE can therefore
 * alter expected counts, line numbers and the order of parts.
 */
#include "script/StageFile.h"

#include <gmock/gmock.h>

namespace script {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A choice between a miss and an escape, whose spots are a poster and the way to a second round.
const std::string STAGE = R"({
"TextList3": {
  "3_1_01": ["やあ", "bashi", null, "2", 5, "serif", 2.9, 0],
  "3_2_01": ["踊る", "", "", 1, "", "select"],
  "3_2_02": ["", "", "", "", "", "BAD", 2],
  "3_3_01": ["探す", "", "", 1, "", "selectNext"],
  "3_3_02": ["", "", "", "", "", "escape"],
  "3_4_01": ["", "", "", "", "", "adView"],
  "3_5_01": ["", "", "", "", "", "NEXTSTAGE", "3_6_01", 0],
  "3_5_02": ["", "", "", "", "", "closeHeadFoot"],
  "3_5_03": ["", "", "", "", "", "NEXTROUND"],
  "3_6_01": ["二回戦", "", "", 1, "", "serif"],
  "3_6_02": ["", "", "", "", "", "CLEAR", "1"]},
"BranchMap3": {
  "3_1_01": ["3_2_01", "3_3_01", "", null], "3_2_01": ["3_2_02"], "3_2_02": [""], "3_3_01": ["3_3_02"],
  "3_3_02": ["3_4_01", "3_5_01"], "3_4_01": [], "3_5_01": ["3_5_02"], "3_5_02": ["3_5_03"],
  "3_5_03": ["3_6_01"], "3_6_01": ["3_6_02"], "3_6_02": []},
"Prolog3": {"p_3_11": [], "P_3_02": [], "p_3_100": [], "p_3_01": []},
"BadDetails3": {"2": ["踊り", "", 1, "3_2_01"], "1": ["成功"]},
"SerifEffect3": {"3_1_01": [["changeChara", 2, 4], ["swimon"], ["SPForegroundChara", 7, 1], ["new", 9]]},
"Etc3": {"titleR": [3, "雨の駅前"], "note": {}},
"TextList15": true
})";

// Lets other exceptions through, so a wrong exception type fails the test instead of passing as a
// message.
std::string faultOf(const std::string& json) {
    try {
        StageFile::load(json);
    } catch (const StageFileError& error) {
        return error.what();
    }
    return "no fault";
}

TEST(StageFile, CellsConvertBetweenTextAndNumber) {
    const StageFile file = StageFile::load(STAGE);
    const TalkRow& row = file.stage(3).textList.at("3_1_01");
    EXPECT_EQ(row.talkClass(), TalkClass::SERIF);
    EXPECT_EQ(row[TextID::SPEAKER].toInt(), 2);
    EXPECT_EQ(row[TextID::BODY].toInt(), 0);
    // The cell holds 2.9; the fraction is cut off, not rounded.
    EXPECT_EQ(row[TextID::ATTR].toInt(), 2);
    EXPECT_TRUE(row[TextID::BACKGROUND].isNumber());
    EXPECT_EQ(row[TextID::BACKGROUND].text(), "5");
    // A cell is empty in three ways here: null, the number 0, and a place past the end of the row.
    // The text "0" below is not empty.
    for (const TextID column : {TextID::BGM, TextID::ATTR2, TextID::ATTR3})
        EXPECT_TRUE(row[column].empty());
    EXPECT_FALSE(Cell("0").empty());
    EXPECT_EQ(Cell("-12.7").toInt(), -12);
    // Text that is not a number as a whole gives 0, not its leading 3.
    EXPECT_EQ(Cell("3_1_01").toInt(), 0);
}

TEST(StageFile, TablesComeInPlayingOrderAndOtherStagesMayBeLeftOut) {
    const StageFile file = StageFile::load(STAGE);
    const StageScript& stage = file.stage(3);
    // The trailing "" and null in this entry are dropped.
    EXPECT_THAT(nextNames(stage.branchMap, "3_1_01"), ElementsAre("3_2_01", "3_3_01"));
    EXPECT_EQ(stage.ending(1)[EndingList::TITLE].text(), "成功");
    EXPECT_EQ(stage.effects("3_1_01").size(), 4u);

    // The walk starts at prologName(3) and ends at the name with no follower. The order ignores
    // case and goes by text, so 02 comes before 100, and 100 before 11, whatever order the file
    // has.
    std::vector<std::string> prolog{prologName(3)};
    while (!nextNames(stage.prologChain, prolog.back()).empty())
        prolog.push_back(nextNames(stage.prologChain, prolog.back()).front());
    EXPECT_THAT(prolog, ElementsAre("p_3_01", "P_3_02", "p_3_100", "p_3_11"));

    EXPECT_FALSE(file.hasStage(4));
    EXPECT_EQ(file.stage(4).endingCount(), 0);
}

TEST(StageFile, EachFaultIsNamedWithItsStageAndTalk) {
    // A case changes the first place where its from text occurs. Names occur in several tables, so
    // the snippets carry enough of the row to hit the right one: "3_2_02": [""], is first found in
    // BranchMap3, while "3_2_02": ["", is first found in TextList3.
    const struct {
        std::string_view from, to, message;
    } cases[] = {
        {R"("BAD", 2])", R"("BAD" 2])", "stage 3, talk 3_2_02 (TextList3): invalid JSON in line 5"},
        {R"("BAD", 2])", R"("BAD", 2e999])", "stage 3, talk 3_2_02 (TextList3): invalid JSON"},
        {R"("BAD", 2])", R"("BAD", [2]])", "stage 3, talk 3_2_02 (TextList3): a cell must be"},
        {R"("3_4_01": [],)", R"("3_4_01": "",)", "stage 3, talk 3_4_01 (BranchMap3): expected a list"},
        {R"(["3_2_02"])", R"(["", "3_2_02"])", "stage 3, talk 3_2_01 (BranchMap3): the next names must"},
        {R"("2": [)", R"("3": [)", "stage 3, ending 3 (BadDetails3): endings must be numbered"},
        {R"(["3_2_02"])", R"(["3_9_09"])", "stage 3, talk 3_2_01: leads to \"3_9_09\""},
        {R"(["3_2_02"])", "[]", "stage 3, talk 3_2_01: is an option or an escape that leads nowhere"},
        {R"("3_2_02": [""], )", "", "stage 3, talk 3_2_02: has a row but no branch entry"},
        {R"("3_2_02": ["", )", R"("3_2_99": ["", )", "stage 3, talk 3_2_02: has a branch entry but no row"},
        {R"("3_2_02": ["", )", R"("a\tb": ["", )", "must not be empty or hold a tab"},
        {R"("p_3_01")", R"("p_3_03")", "stage 3, talk p_3_01: the story starts here"},
        {R"("BAD", 2)", R"("BAD", 3)", "stage 3, talk 3_2_02: ending 3 has no ending row"},
        {R"("BAD", 2)", R"("BAD", 40)", "stage 3, talk 3_2_02: ending 40 is over 39"},
        {R"("BAD", 2)", R"("RELEASE", 2, 15)", "stage 3, talk 3_2_02: opens stage 15"},
        {R"("BAD", 2)", R"("adView", "")", "stage 3, talk 3_2_02: goes on at \"\""},
        {R"("BAD", 2)", R"("NEXTROUND")", "stage 3, talk 3_2_02: starts the next round before"},
        {R"("3_6_01", 0)", R"("3_7_01", 0)", "stage 3, talk 3_5_01: goes on at \"3_7_01\""},
        {R"("3_6_01", 0)", R"("3_6_01", 7)", "stage 3, talk 3_5_01: ending 7 has no ending row"},
        {R"("3_6_01", 0)", R"("3_5_02", 0)", "never waits for the player"},
        {R"(["3_5_03"])", R"(["3_5_02"])", "stage 3, talk 3_5_02: is in a chain of rows that never waits"},
        {R"(1, "3_2_01"])", R"(1, "3_8_01"])", "stage 3, talk 3_8_01: is the scene of ending 2"},
        {R"("changeChara", 2)", R"("changeChara", 5)", "stage 3, talk 3_1_01: the effect \"changeChara\""},
        {R"(["swimon"])", R"(["front"])", "stage 3, talk 3_1_01: the effect \"front\" needs a slot"},
        {R"("titleR")", R"("title")", "stage 3: \"titleR\""},
    };
    for (const auto& [from, to, message] : cases) {
        std::string json = STAGE;
        // If from is no longer in STAGE, find gives npos and replace throws std::out_of_range, so
        // an edit to STAGE cannot leave a case silently without effect.
        json.replace(json.find(from), from.size(), to);
        EXPECT_THAT(faultOf(json), HasSubstr(std::string(message)));
    }
}

TEST(StageFile, AReaderTakesAPartOnEachCallAndFaultsComeWithTheirPart) {
    // A key written twice counts with its last value, as when the text is read whole.
    std::string json = STAGE;
    // Position 1 is just behind the opening brace, so this Etc3 comes first and the one in STAGE
    // comes later and wins.
    json.insert(1, R"("Etc3": {"titleR": [3, "古い駅"]},)");
    StageFileReader reader(json);
    int calls = 1;
    while (!reader.readSome(1))
        ++calls;
    // STAGE has seven different keys and the second Etc3 adds no part. Six calls return false and
    // the seventh returns true.
    EXPECT_EQ(calls, 7);
    const StageFile file = reader.finish();
    EXPECT_EQ(file.stage(3).titleR[1].text(), "雨の駅前");
    EXPECT_EQ(file.stage(3).textList.size(), 11u);
    EXPECT_EQ(file.stage(3).endingCount(), 2);

    // The stage's main talk is the last part in the order of the keys.
    json = STAGE;
    json.replace(json.find(R"("BAD", 2])"), 10, R"("BAD" 2])");
    StageFileReader broken(json);
    // Keys sort as text, so TextList15 comes before TextList3, which is the seventh part: six
    // calls succeed and the next one meets the broken row.
    for (int call = 1; call < 7; ++call)
        EXPECT_FALSE(broken.readSome(1));
    try {
        broken.readSome(1);
        ADD_FAILURE() << "the broken part was read";
    } catch (const StageFileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("(TextList3): invalid JSON in line 5"));
    }
}

TEST(StageFile, WhatIsNoStageFileAtAllIsRefusedWithoutACrash) {
    // Nesting this deep could use up the stack in a reader that recurses once per bracket.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& json :
         {std::string(), deep, "{\"Etc1\":" + deep + "}", std::string("{\"\xFF\":1}")})
        EXPECT_THROW(StageFile::load(json), StageFileError);
    // The last character of STAGE is its closing brace, so a shorter text is incomplete wherever
    // it is cut.
    for (std::size_t length = 1; length < STAGE.size(); length += 7)
        EXPECT_THAT(faultOf(STAGE.substr(0, length)), HasSubstr("invalid JSON"));
}

} // namespace
} // namespace script
