/*
 * Puts a save database through damage, loss, a full disk, failed writes and sudden kills, and
 * checks which state comes back after a restart. Many Recovery tests share a pattern: let backup
 * and database hold different generations, stop the app, spoil a file, restart, then read
 * `generation` or look for the error panel. That number shows which file was loaded, because
 * `flush` writes the database and `backupEXE` copies it to the backup. File times matter too, as
 * they help decide whether a restore is silent or waits for the player. The Master and Card tests
 * build rigs of their own.
 */
#include "save/Database.h"
#include "support/StoreRig.h"

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace save {
namespace {

using namespace std::chrono_literals;
using platform::Path;

// SQLite's default page size. The first page carries the file header, which is why `damage` starts
// at the second.
constexpr std::size_t PAGE = 4096;

class Recovery : public testing::Test, public support::StoreRig {
protected:
    /// Generation 1 in the backup and generation 2 in the database; then the app ends.
    void playAndQuit() {
        // The backup has to fall between the two flushes. A later restart that reads 1 was served
        // by the backup, and one that reads 2 by the database.
        so->data["generation"] = 1;
        so->flush();
        so->backupEXE();
        so->data["generation"] = 2;
        so->flush();
        quit();
    }

    /// Leaves the header whole, so that SQLite opens the file without complaint.
    void damage(const Path& file) {
        // The file must exist and be longer than one page: an absent one reads as the seven
        // characters "no file", and `replace` at 4096 would then throw.
        std::string bytes = read(file);
        bytes.replace(PAGE, PAGE, PAGE, 'x');
        platform.files().write(file, bytes);
    }

    // An hour ahead beats the time of any file the test has just written, however coarse the file
    // system's clock.
    void makeNewest(const Path& file) {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + 1h);
    }

    // Turns absence into an ordinary text, so that a test can compare contents and check for a
    // lost file in the same way.
    std::string read(const Path& file) { return platform.files().read(file).value_or("no file"); }

    // The button is checked in both directions: without `withButton` the panel must not offer a
    // restore.
    void expectPanel(std::string_view text, bool withButton = false) {
        EXPECT_TRUE(so->isOff());
        EXPECT_TRUE(driver.showsText(text)) << driver.describe();
        EXPECT_EQ(driver.canTap("errBtn"), withButton);
    }

    const Path database = platform.files().storageDir() / "pomrDB.db";
    const Path backup = platform.files().storageDir() / "pomrDB_BACKUP.db";
};

// The second `backupEXE` has no new flush before it, so it copies only if the failed attempt left
// the change pending. Removing the backup afterwards makes a needless copy visible: a flush
// without changes must not bring the file back.
TEST_F(Recovery, TheBackupFollowsOnlyAChangeAndTriesAgainAfterAFailure) {
    EXPECT_TRUE(platform.files().exists(backup));
    so->data["generation"] = 1;
    so->flush();
    platform.files().failWrites = true;
    so->backupEXE();
    EXPECT_NE(read(backup), read(database));

    platform.files().failWrites = false;
    so->backupEXE();
    EXPECT_EQ(read(backup), read(database));

    platform.files().remove(backup);
    so->flush();
    so->backupEXE();
    EXPECT_EQ(read(backup), "no file");
}

TEST_F(Recovery, ADatabaseDamagedInPlayDoesNotReplaceItsBackup) {
    playAndQuit();
    restart();
    // Gives `backupEXE` a fresh change to copy. Without it the backup would stay the same for want
    // of work, and the test would prove nothing about damage.
    so->data["generation"] = 3;
    so->flush();
    const std::string good = read(backup);
    damage(database);
    so->backupEXE();
    EXPECT_EQ(read(backup), good);
}

TEST_F(Recovery, ADatabaseWithNothingToLoseIsRestoredWithoutAWord) {
    // In the first two cases the backup is the newer file. In the others the database is gone,
    // empty or without rows, and then its own age does not matter: the empty file is even made the
    // newest.
    const std::function<void()> mishaps[] = {
        [&] { damage(database), makeNewest(backup); },
        [&] { platform.files().write(database, "not a database at all"), makeNewest(backup); },
        [&] { platform.files().remove(database); },
        [&] { platform.files().write(database, ""), makeNewest(database); },
        [&] { Database::open(database, Database::Mode::Create)->run("DELETE FROM etc_data_pomr"); },
    };
    for (const auto& mishap : mishaps) {
        playAndQuit();
        mishap();
        restart();
        EXPECT_FALSE(so->isOff());
        // The pointer difference is the index of the mishap, 0 to 4.
        EXPECT_EQ(so->getInt("generation"), 1) << "mishap " << &mishap - mishaps;
    }
}

TEST_F(Recovery, ANewerDamagedDatabaseIsRestoredOnlyOnThePlayersWord) {
    playAndQuit();
    damage(database);
    // A database newer than its backup may hold play that a restore would lose, so here the store
    // has to ask first.
    makeNewest(database);
    restart();
    expectPanel("エラーコード：1　\tセーブデータの読み込みに失敗しました。", true);
    const auto date = platform.clock().localTime(*platform.files().modified(backup));
    EXPECT_TRUE(driver.showsText(std::to_string(date.month) + "月" + std::to_string(date.day) + "日"));

    // `+=` appends without a separator, giving `pomrDB.db-journal`, the name SQLite uses for a
    // rollback journal. One left beside the restored file could be taken for that file's own, so
    // the restore must remove it.
    const Path journal = Path(database) += "-journal";
    platform.files().write(journal, "stale");
    driver.tap("errBtn");
    expectPanel("復旧に成功しました。");
    EXPECT_FALSE(platform.files().exists(journal));

    // The game under the panel took this for a first run; none of that may reach the restored file.
    progress->initData();
    so->backupEXE();
    restart();
    EXPECT_EQ(so->getInt("generation"), 1);
    // The backup held one key, so a single key from `initData` would raise this count.
    EXPECT_EQ(so->data.size(), 1u);
}

TEST_F(Recovery, ADamagedBackupReplacesNothing) {
    playAndQuit();
    damage(database);
    damage(backup);
    // By its time alone this backup would be restored silently, so the test shows that its
    // contents are checked as well.
    makeNewest(backup);
    const std::string before = read(database);
    restart();
    expectPanel("【手順その3】", true);
    driver.tap("errBtn");
    expectPanel("復旧できませんでした。");
    EXPECT_EQ(read(database), before);
}

TEST_F(Recovery, WithoutABackupNoRestoreIsOffered) {
    playAndQuit();
    damage(database);
    platform.files().remove(backup);
    restart();
    expectPanel("【手順その２】");
    EXPECT_FALSE(driver.showsText("【手順その3】"));
    // The damaged database must not be copied out as a first backup either.
    EXPECT_EQ(read(backup), "no file");
}

TEST_F(Recovery, ALostDatabaseThatCannotBeRestoredDoesNotStartANewGame) {
    playAndQuit();
    platform.files().remove(database);
    platform.files().failWrites = true;
    restart();
    expectPanel("エラーコード：2", true);

    // Had the failed start left a new game behind, this restart would load that instead of
    // generation 1.
    platform.files().failWrites = false;
    restart();
    EXPECT_EQ(so->getInt("generation"), 1);
}

TEST_F(Recovery, TooLittleSpaceShowsAPanelThatStaysOnTop) {
    // The limit itself is still enough: 50,000,000 bytes pass and one byte less does not.
    platform.files().reportedFreeSpace = 50'000'000;
    restart();
    EXPECT_FALSE(so->isOff());

    platform.files().reportedFreeSpace = 49'999'999;
    restart();
    expectPanel("残容量：49,999,999 byte");
    // A later child is drawn over earlier ones, so the new scene covers the panel until the
    // following frames put the panel last again.
    stage.root().addChild(display::Clip::create("scene"));
    driver.frames();
    EXPECT_EQ(stage.root().children().back()->name(), "saveError");
}

TEST(Master, MustBeThereAndSoundExceptOnWindows) {
    // Declared before the rigs, so that the folder outlives them.
    const platform::TemporaryFolder install;
    support::StoreRig phone({.installDir = install.path()});
    EXPECT_TRUE(phone.driver.showsText("マスターデータが存在しません"));

    support::StoreRig windows(
        {.device = platform::describeDevice(platform::DeviceKind::Windows), .installDir = install.path()});
    EXPECT_FALSE(windows.so->isOff());

    phone.platform.files().write(phone.so->getMsterDB_PATH(), "not a database at all");
    phone.restart();
    EXPECT_TRUE(phone.driver.showsText("エラーコード：3"));
    EXPECT_TRUE(phone.driver.showsText("マスターデータの読み込みに失敗しました。"));
}

TEST(Master, ThatCannotBeReadIsReportedBeforeTheSaveAndRestoresNothing) {
    const platform::TemporaryFolder install;
    support::StoreRig phone({.installDir = install.path()});
    auto& files = phone.platform.files();
    files.write(phone.so->getMsterDB_PATH(), "not a database at all");
    // With a newer, sound backup beside it, a broken save would normally be restored without
    // asking. The master's fault has to be reported first and leave the save as it is.
    files.write(phone.so->getUserDB_PATH(), "not a database either");
    {
        const auto backup = Database::open(phone.so->getbackupDB_PATH(), Database::Mode::Create);
        backup->run("CREATE TABLE kept (x)");
        backup->run("INSERT INTO kept VALUES (1)");
    }
    std::filesystem::last_write_time(phone.so->getbackupDB_PATH(),
                                     std::filesystem::file_time_type::clock::now() + 1h);

    phone.restart();
    EXPECT_TRUE(phone.driver.showsText("エラーコード：3　マスターデータ"));
    EXPECT_FALSE(phone.driver.canTap("errBtn"));
    EXPECT_EQ(files.read(phone.so->getUserDB_PATH()), "not a database either");
}

TEST(Card, HoldsTheDatabaseOnAndroidAloneWithTheBackupInTheHomeFolder) {
    const platform::TemporaryFolder card;
    const StoreOptions onCard{.copyTables = {}, .SD_PATH = card.path().string()};
    support::StoreRig desktop;
    // The same options on a desktop: the card path is ignored and the database stays in the
    // storage folder.
    desktop.restart(onCard);
    EXPECT_EQ(desktop.so->getUserDB_PATH().parent_path(), desktop.platform.files().storageDir());

    support::StoreRig phone({.device = platform::describeDevice(platform::DeviceKind::Android)});
    phone.restart(onCard);
    phone.so->data["generation"] = 1;
    phone.so->flush();
    phone.so->backupEXE();
    phone.quit();
    ASSERT_TRUE(phone.platform.files().exists(card.path() / "pomrDB.db"));
    EXPECT_TRUE(phone.platform.files().exists(phone.platform.files().homeDir() / "pomrDB_BACKUP.db"));

    // Losing the card's copy leaves the backup in the home folder, and generation 1 can come only
    // from there.
    phone.platform.files().remove(card.path() / "pomrDB.db");
    phone.restart(onCard);
    EXPECT_EQ(phone.so->getInt("generation"), 1);
}

TEST_F(Recovery, AFailedFlushWritesNothingAndKeepsItsChangesInMemory) {
    constexpr const char* WRITE_FAILED = "データの書き込みに失敗しました。";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The soft limit becomes 32,768 bytes, while the hard limit is kept so that the usual value
    // can be set again.
    const rlimit smallFiles{8 * PAGE, usual.rlim_max};
    // The signal's default action would end the test process. Ignored, it lets the write fail with
    // an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);

    const struct {
        std::function<void()> trouble;
        const char* panel;
    } cases[] = {
        {[&] { so->execute("PRAGMA max_page_count = 4"); }, WRITE_FAILED},
        {[&] { so->execute("PRAGMA query_only = 1"); }, WRITE_FAILED},
        {[&] { setrlimit(RLIMIT_FSIZE, &smallFiles); }, WRITE_FAILED},
        {[&] {
             // `RAISE(FAIL)` does not undo what the transaction changed before it, so keeping
             // generation 3 out of the file is up to the flush. The tags in the message must reach
             // the panel as plain text.
             so->execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON etc_data_pomr WHEN new.key = 'large' "
                         "BEGIN SELECT RAISE(FAIL, '<b>no</b>'); END");
         },
         "<b>no</b>"},
    };
    playAndQuit();
    restart();
    for (const auto& [trouble, panel] : cases) {
        trouble();
        so->data["generation"] = 3;
        // 81,920 bytes, too much for both the page limit and the file size limit.
        so->data["large"] = std::string(20 * PAGE, 'x');
        so->flush();
        setrlimit(RLIMIT_FSIZE, &usual);
        expectPanel(panel);
        EXPECT_EQ(so->getInt("generation"), 3);

        restart();
        EXPECT_EQ(so->getInt("generation"), 2) << panel;
        EXPECT_TRUE(so->get("large").isNothing());
    }
}

/// Many pages, so that a kill has a good chance of falling between two of them.
Value ballast(int generation) {
    // As text, generation 1 takes two bytes an element, 10,000 bytes in all and so more than two
    // pages. Since the elements are equal, a mixture of two generations would fail the comparison.
    return std::vector<std::int32_t>(5000, generation);
}

/// Tells the pipe each generation that it has flushed.
[[noreturn]] void saveUntilKilled(MySqlLite& so, int pipe) {
    for (int generation = so.getInt("generation") + 1;; ++generation) {
        so.data["generation"] = generation;
        so.data["ballast"] = ballast(generation);
        so.flush();
        // The report comes after the flush and before the backup, and the ranges in the kill test
        // depend on that order. `_exit` skips the exit handlers and buffers inherited from the
        // parent.
        if (so.isOff() || write(pipe, &generation, sizeof generation) < 0)
            _exit(1);
        so.backupEXE();
    }
}

TEST_F(Recovery, AKillAtAnyMomentLeavesTheOldOrTheNewStateAndAUsableBackup) {
    constexpr int KILLS = 40;
    std::mt19937 random(1);
    for (int round = 0; round < KILLS; ++round) {
        // An open SQLite connection must not be carried across `fork`, so the store is closed
        // first and the child opens its own.
        quit();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            restart();
            saveUntilKilled(*so, ends[1]);
        }
        // While the parent held a write end, the draining loop below would never see the end of
        // the pipe.
        close(ends[1]);

        // By its second report the child has made a backup.
        int flushed = 0;
        // The global `read` is meant, not the fixture's. At the end of the pipe it returns 0 and
        // leaves `flushed` at the last generation reported.
        const auto hear = [&] { return ::read(ends[0], &flushed, sizeof flushed) > 0; };
        const bool running = hear() && hear();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (hear()) {
        }
        close(ends[0]);
        // Checked after the child is reaped and the pipe closed, so that a failure leaves neither
        // behind.
        ASSERT_TRUE(running);

        const auto expectWhole = [&](int oldest, int newest) {
            restart();
            const int generation = so->getInt("generation");
            EXPECT_TRUE(generation >= oldest && generation <= newest) << generation << " after " << flushed;
            EXPECT_TRUE(so->get("ballast") == ballast(generation));
            quit();
        };
        // If 7 was the last report, the child may have died after flushing 8 but before telling,
        // so the database holds 7 or 8. The backup follows the report, so it holds 6 or 7.
        expectWhole(flushed, flushed + 1);
        platform.files().remove(database);
        expectWhole(flushed - 1, flushed);
    }
}

} // namespace
} // namespace save
