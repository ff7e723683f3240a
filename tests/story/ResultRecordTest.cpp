/*
 * Records stage results in a new game's save data and checks which stages open, which counters
 * rise and which animations become due. A result holds its kind, the stage, the ending and, for a
 * release, the secret stage. Each record passes through recordResult(), which changes the progress
 * and the stored values that the tests read back.
 */
#include "story/ResultRecord.h"

#include "save/MyFileManager.h"
#include "save/MySqlLite.h"
#include "support/StageFixture.h"
#include "toolkit/Settings.h"

namespace {

using save::StageStatus;
using enum script::ResultStatus;

// The members build on one another in this order: the storage needs the settings, and the progress
// needs the storage.
struct NewGame : support::StageRig {
    NewGame() { progress.initData(); }
    bool record(const story::Result& result) { return story::recordResult(result, progress, so); }

    toolkit::Settings settings;
    save::MySqlLite so{platform, stage.root(), settings};
    save::MyFileManager progress{so, platform.clock()};
};

TEST(ResultRecord, AResultOpensWhatTheReleaseTableSays) {
    struct Case {
        story::Result result;
        int opened;
    };
    // 0 stands for no stage opened. The kind matters as much as the stage: a NORMAL result opens
    // stage 4 after stage 3, but after stage 6 only a CLEAR opens stage 7.
    for (const auto& [result, opened] : {Case{{CLEAR, 1, 1}, 2}, Case{{NORMAL, 3, 2}, 4}, Case{{MISS, 3, 2}, 0},
                                         Case{{DRAW, 3, 2}, 0}, Case{{CLEAR, 5, 1}, 0}, Case{{NORMAL, 6, 1}, 0},
                                         Case{{CLEAR, 6, 1}, 7}, Case{{RELEASE, 10, 14, 13}, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(result.kind) << ", stage " << result.stageNo);
        // Every row needs its own game, since stages opened by one result would still be open for
        // the next.
        NewGame game;
        save::MyFileManager& progress = game.progress;
        EXPECT_TRUE(game.record(result));
        // The same ending a second time is no longer new. The counters checked below must still
        // read 1, so the repeat is not counted.
        EXPECT_FALSE(game.record(result));

        EXPECT_EQ(progress.getNeedNewStageAnime(), opened);
        EXPECT_EQ(progress.getNeedNewReleaseAnime(), result.secretStage);
        // Exactly the opened stage may be waiting to be entered. With 0 no number matches, so none
        // of them may be.
        for (int stageNo = 2; stageNo <= 14; ++stageNo)
            EXPECT_EQ(progress.getStagesStatus(stageNo) == StageStatus::YET_ENTER, stageNo == opened)
                << stageNo;
        EXPECT_EQ(progress.getStagesStatus(result.stageNo) == StageStatus::CLEAR, result.kind == CLEAR);
        EXPECT_EQ(progress.getNormalClears(result.stageNo), result.kind == NORMAL);
        EXPECT_EQ(progress.getSecretClears(result.stageNo), result.kind == RELEASE);
    }
}

TEST(ResultRecord, NoAnimationIsDueForAnOldEndingOrAnOpenStage) {
    NewGame game;
    // Ending 1 is already known, so stage 2 still opens but without an animation. The two results
    // after that are new endings, but the stage they lead to is open by then.
    game.progress.setEndstatus(1, 1);
    game.record({CLEAR, 1, 1});
    EXPECT_EQ(game.progress.getStagesStatus(2), StageStatus::YET_ENTER);
    game.record({CLEAR, 1, 2});
    game.record({RELEASE, 5, 15, 2});
    EXPECT_EQ(game.progress.getNeedNewStageAnime(), 0);
    EXPECT_EQ(game.progress.getNeedNewReleaseAnime(), 0);
}

TEST(ResultRecord, WinningTheSecondStageAsksForAReviewOnce) {
    NewGame game;
    game.record({CLEAR, 1, 1});
    game.record({MISS, 2, 1});
    EXPECT_EQ(game.so.getInt("review"), 0);
    game.record({NORMAL, 2, 2});
    EXPECT_EQ(game.so.getInt("review"), 1);
    // A value of 2 must survive another win, so the request is not made again.
    game.so.data["review"] = 2;
    game.record({CLEAR, 2, 3});
    EXPECT_EQ(game.so.getInt("review"), 2);
}

} // namespace
