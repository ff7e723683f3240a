/*
 * Checks how the script is loaded and what is worked out from it: the album's pages and numbers,
 * the share of endings seen, and the conditions of special stages. Files arrive only when the
 * platform runs its frames, so tests of real files queue them, run frames and then convert. The
 * catalogue tests skip loading and parse a small script of their own, while marks for seen endings
 * go straight into the save.
 */
#include "script/Pro.h"
#include "script/TextManager.h"
#include "support/StoreRig.h"

#include <gmock/gmock.h>

#include <set>

namespace script {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Stages : public testing::Test, public support::StoreRig {
protected:
    void giveEndings(const std::map<int, int>& countByStage) {
        // The dummy first entry lets every stage begin with a comma. Ending 1 is always written,
        // so a count must be at least 1; {2, 3} gives BadDetails2 the keys 1, 2 and 3.
        std::string json = "{\"\":0";
        for (const auto& [stageNo, count] : countByStage) {
            json += ",\"BadDetails" + std::to_string(stageNo) + "\":{\"1\":[]";
            for (int endNo = 2; endNo <= count; ++endNo)
                json += ",\"" + std::to_string(endNo) + "\":[]";
            json += "}";
        }
        pro.stagesTextObject = StageFile::parse(json + "}");
        pro.createEndingList();
    }

    // Declared before pro, which is built from it; platform and progress come from the base class
    // and exist earlier still.
    TextManager texts{platform};
    Pro pro{texts, *progress};
};

TEST_F(Stages, ThePackagedFilePassesItsCheckOnceItHasArrived) {
    texts.addFile(Pro::STAGE_FILE_NAME);
    // The file is queued but has not arrived, so converting it now must throw; the same call
    // succeeds after the frames.
    EXPECT_THROW(pro.readAndConvertTextFile(Pro::STAGE_FILE_NAME), StageFileError);
    platform.runFrames();
    pro.readAndConvertTextFile(Pro::STAGE_FILE_NAME);
    EXPECT_TRUE(pro.stagesTextObject.hasStage(1));
}

// The story is meant to show off everything that a stage can do: every kind of row but four that it does
// without, and an advert poster once or twice.
TEST_F(Stages, TheShippedScriptUsesEveryKindOfRowButFour) {
    texts.addFile(Pro::STAGE_FILE_NAME);
    platform.runFrames();
    pro.readAndConvertTextFile(Pro::STAGE_FILE_NAME);
    std::map<TalkClass, int> uses;
    for (int stageNo = 1; stageNo <= Pro::MAX_STAGE_COUNT; ++stageNo)
        for (const TalkTable* table : {&pro.stage(stageNo).textList, &pro.stage(stageNo).prolog})
            for (const auto& [name, row] : *table)
                ++uses[row.talkClass()];

    std::set<TalkClass> unused;
    for (const auto& [word, talkClass] : TALK_CLASSES)
        if (!uses.contains(talkClass))
            unused.insert(talkClass);
    EXPECT_THAT(unused, testing::UnorderedElementsAre(TalkClass::DRAW, TalkClass::NOT_CLEAR,
                                                      TalkClass::KANOJO_CHANGE, TalkClass::SELECT_AND_ITEM));
    EXPECT_THAT(uses[TalkClass::AD_VIEW], testing::AllOf(testing::Ge(1), testing::Le(2)));
}

TEST_F(Stages, TheCatalogueHasPagesOfTwelveAndRunningNumbers) {
    giveEndings({{2, 12}, {3, 13}, {5, 24}, {14, 37}});
    // giveEndings() has built the lists already; a second build must replace them and not append
    // to them.
    pro.createEndingList();
    // Pages count from 1, with a 0 in front. The 13 endings of stage 3 make a page of 12 and a
    // page of 1, and the 37 of stage 14 make three full pages and one more.
    EXPECT_THAT(pro.MAX_ENDING_COUNT, ElementsAre(0, 12, 12, 1, 12, 12, 12, 12, 12, 1));
    EXPECT_THAT(pro.ENDING_PAGE_STAGE, ElementsAre(0, 2, 3, 3, 5, 5, 14, 14, 14, 14));
    EXPECT_EQ(pro.overHeadForEnd(2), 0);
    // The 12 endings of stage 2 and the 13 of stage 3 come before stage 5. Stage 4 is not in the
    // script and gives 0.
    EXPECT_EQ(pro.overHeadForEnd(5), 25);
    EXPECT_EQ(pro.overHeadForEnd(4), 0);
    EXPECT_EQ(pro.getEndingCountWithStageID(14), 37);
}

TEST_F(Stages, TheRateCountsOnlyEndingsOfTheCatalogue) {
    // With no catalogue yet the rate is 0, not a division by zero.
    EXPECT_EQ(pro.getEndingPer(), 0);
    giveEndings({{1, 3}, {14, 1}});
    // Stage 1 has endings 1 to 3, so the marks on 0 and 4 do not count: one of four gives 0.25.
    for (const int endNo : {0, 3, 4})
        progress->setEndstatus(1, endNo);
    EXPECT_EQ(pro.getEndingPer(), 0.25);
}

TEST_F(Stages, ASpecialStageNeedsEveryOneOfItsEndings) {
    progress->setEndstatus(5, 15);
    progress->setEndstatus(12, 9);
    // Position 0 holds false and the three conditions follow it. Ending 10-14 is the one still
    // open, and adding it is enough for the check to pass.
    EXPECT_THAT(pro.specialStageJouken(13), ElementsAre(false, true, false, true));
    EXPECT_FALSE(pro.specialStageCheck(13));
    progress->setEndstatus(10, 14);
    EXPECT_TRUE(pro.specialStageCheck(13));
    EXPECT_THAT(pro.specialStageJouken(14), IsEmpty());
    EXPECT_FALSE(pro.specialStageCheck(14));

    // A stage that opens by a clear is no special stage, even with every ending seen.
    progress->setEndstatus(5, 1);
    EXPECT_FALSE(pro.specialStageCheck(5));
    EXPECT_TRUE(pro.specialStageCheck(6));
    for (const int stageNo : {0, 1, 5, 7, 8, 10, 11})
        EXPECT_TRUE(Pro::nonSpecialStageCheck(stageNo)) << stageNo;
    for (const int stageNo : {6, 9, 12, 13, 14})
        EXPECT_FALSE(Pro::nonSpecialStageCheck(stageNo)) << stageNo;
}

TEST(LastStage, EachEndingBelongsToOneHeroine) {
    // Gives the first and last ending of every range, where an error of one would show; 23 is a
    // range of its own, and numbers outside 1 to 37 fall back to 1.
    const std::pair<int, int> bounds[] = {{1, 1},  {5, 1},  {6, 2},  {9, 2},   {10, 3},  {14, 3}, {15, 4},
                                          {17, 4}, {18, 5}, {22, 5}, {23, 12}, {24, 7},  {27, 7}, {28, 8},
                                          {30, 8}, {31, 9}, {32, 9}, {33, 10}, {37, 10}, {38, 1}, {0, 1}};
    for (const auto& [endNo, heroine] : bounds)
        EXPECT_EQ(Pro::lastKanojoNo(endNo), heroine) << endNo;
}

TEST(TextFiles, ArriveBetweenFramesWithUniformLineBreaksAndTrimmedEnds) {
    const platform::TemporaryFolder install;
    platform::HeadlessPlatform device({.installDir = install.path()});
    device.files().write(install.path() / "textfile/a.txt", "\xEF\xBB\xBF\r\n\r\n  \t一\r\n二\n\r三\n  \r\n");
    TextManager texts(device);
    texts.addFile("a.txt");
    texts.addFile("missing.txt");
    device.runFrames();
    // The byte order mark and the outer line breaks and spaces go, but the tab stays. A \r\n
    // becomes one \r, while \n\r counts as two breaks.
    EXPECT_EQ(texts.getLoadText("a.txt"), "\t一\r二\r\r三");
    EXPECT_EQ(texts.getLoadText("missing.txt"), "");

    texts.addFile("a.txt");
    // Queueing a file again drops its old text at once, and the new one is there only after the
    // next frames.
    EXPECT_EQ(texts.getLoadText("a.txt"), "");
    device.runFrames();
    texts.clearAllText();
    EXPECT_EQ(texts.getLoadText("a.txt"), "");
}

} // namespace
} // namespace script
