/*
 * Plays the game as a whole: through every ending from a new save, at random by seed, and from
 * saves cut off between two writes. For the last, a recorder copies the database at each commit
 * while an ending is played, and each copy then becomes the save of a new launch that must reach
 * the same unlock. The recorder has to exist before that first launch, because SQLite runs an auto
 * extension when a connection is opened.
 */
#include "playthrough/Monkey.h"
#include "playthrough/Player.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace {

using playthrough::Player;
using save::StageStatus;

using Playthrough = support::GameFixture;

TEST_F(Playthrough, EveryEndingIsReachedAndReplayedFromANewSave) {
    launch();
    Player player(platform(), services());
    EXPECT_EQ(player.playGame(), 200);
    player.goToCollection();
    EXPECT_TRUE(driver().showsText("100")) << driver().describe();
    EXPECT_THAT(platform().system().warnings, testing::IsEmpty());
}

using RandomPlayer = testing::TestWithParam<int>;

TEST_P(RandomPlayer, LeavesAGameThatCanBePlayedOn) {
    playthrough::runMonkey(GetParam(), 15'000);
}

// Range() leaves out its end, so the seeds run from 0 to MONKEY_SETTINGS - 1.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayer, testing::Range(0, playthrough::MONKEY_SETTINGS));

/// Keeps a copy of the save as it stands before each transaction is committed, and so after the one before.
class WriteRecorder {
public:
    explicit WriteRecorder(platform::Path database) : database_(std::move(database)) {
        current = this;
        // SQLite declares the entry point without parameters but calls it with three, hence the
        // cast.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(attach));
    }
    // The game's connection may outlive the recorder with its hook still set; the null pointer
    // makes that hook do nothing.
    ~WriteRecorder() {
        sqlite3_reset_auto_extension();
        current = nullptr;
    }

    // The hook runs before the commit is done, so the file still holds the previous state. A file
    // that does not exist yet counts as empty.
    void record() { states.push_back(platform::LocalFiles(platform::Folders{}).read(database_).value_or("")); }
    std::vector<std::string> states;

private:
    static int attach(sqlite3* connection, const char**, const void*) {
        const auto onCommit = [](void*) {
            if (current)
                current->record();
            // Zero lets the commit go on; another value would turn it into a rollback.
            return 0;
        };
        sqlite3_commit_hook(connection, onCommit, nullptr);
        return SQLITE_OK;
    }

    static inline WriteRecorder* current = nullptr;
    platform::Path database_;
};

// One way to open a stage: what the save holds beforehand, the stage to play and the kind of
// result to reach, and the stage that must then be open.
struct Unlock {
    const char* name;
    std::vector<std::pair<int, int>> seenBefore;
    int clearedBefore;
    int stageNo;
    script::TalkClass result;
    int opens;
};

class KilledAfterEachWrite : public support::GameFixture, public testing::WithParamInterface<Unlock> {
protected:
    void playTheEnding() {
        const Unlock& unlock = GetParam();
        Player player(platform(), services());
        player.goToStageSelect();
        int endNo = 1;
        // Takes the lowest ending number with the wanted result; the stage must have such an
        // ending for the search to stop.
        while (playthrough::findRoute(services().pro.stage(unlock.stageNo), unlock.stageNo, endNo).result !=
               unlock.result)
            ++endNo;
        player.playEnding(unlock.stageNo, endNo);
        driver().frames(200); // The stamp, the slides and the reveal write too.
    }
};

TEST_P(KilledAfterEachWrite, TheGameGoesOnAndTheNextStageStillOpens) {
    const Unlock& unlock = GetParam();
    const platform::Path database = options.storageDir / "pomrDB.db";
    std::vector<std::string> states;
    {
        WriteRecorder recorder(database);
        launch();
        save::MyFileManager& progress = services().myFileManager;
        progress.setStagesStatus(unlock.clearedBefore, StageStatus::CLEAR);
        progress.setStagesStatus(unlock.stageNo, StageStatus::NOT_CLEAR);
        for (const auto& [stageNo, endNo] : unlock.seenBefore)
            progress.setEndstatus(stageNo, endNo);
        // Drops the writes of the launch and the setup, so that the copies cover the ending alone.
        recorder.states.clear();
        playTheEnding();
        // Each copy shows the state before a commit, so the state after the last one has to be
        // taken by hand.
        recorder.record();
        states = recorder.states;
    }
    // Without this, a hook that did not fire would leave the loop below empty and the test
    // passing.
    ASSERT_GT(states.size(), 5U);

    for (std::size_t write = 0; write < states.size(); ++write) {
        SCOPED_TRACE("after write " + std::to_string(write));
        // A folder of its own keeps the writes of one round out of the next.
        const platform::TemporaryFolder storage;
        platform::LocalFiles(platform::Folders{}).write(storage.path() / database.filename(), states[write]);
        options.storageDir = storage.path();
        launch();
        playTheEnding();
        ASSERT_NE(services().myFileManager.getStagesStatus(unlock.opens), StageStatus::NOT_ENTER);
        // An open status is not enough; the new stage has to be playable to an ending.
        Player(platform(), services()).playEnding(unlock.opens, 1);
    }
}

// In SecretClear, endings 14 of stage 10 and 9 of stage 12 are seen and stage 12 is cleared; the
// RELEASE ending of stage 5 must then open stage 13.
INSTANTIATE_TEST_SUITE_P(
    Unlocks, KilledAfterEachWrite,
    testing::Values(Unlock{"Clear", {}, 0, 1, script::TalkClass::CLEAR, 2},
                    Unlock{"SpecialStage", {}, 0, 5, script::TalkClass::CLEAR, 6},
                    Unlock{"SecretClear", {{10, 14}, {12, 9}}, 12, 5, script::TalkClass::RELEASE, 13}),
    [](const auto& info) { return info.param.name; });

} // namespace
