/*
 * Checks the saved progress of a game through its getters and setters, and beside them the raw
 * values in the store `so`. A restart between writing and reading shows what really reached the
 * file. Two shared helpers do most of this: one expects the state of a new game, the other changes
 * every value and reads each back after a restart. Further tests spoil or shorten the stored data,
 * pass numbers outside the tables and move the clock to other days.
 */
#include "support/StoreRig.h"

namespace save {
namespace {

class Progress : public testing::Test, public support::StoreRig {
protected:
    void expectNewGame() {
        EXPECT_EQ(progress->getStagesStatus(1), StageStatus::YET_ENTER);
        EXPECT_EQ(progress->getStagesStatus(14), StageStatus::NOT_ENTER);
        EXPECT_FALSE(progress->getSecretClears(14) || progress->getNormalClears(13));
        EXPECT_FALSE(progress->getAlreadyRead(14, "a") || progress->getEndStatus(14, 39));
        EXPECT_FALSE(progress->getKiMarkFlg(5, 10) || progress->getHiddenStageFlg());
        EXPECT_FALSE(progress->getHaveShowedVideoPop() || progress->getCanLoginBonus());
        EXPECT_EQ(progress->getLastStageNo(), 1);
        EXPECT_EQ(progress->getPlayerName(), "俺");
        EXPECT_EQ(progress->getNeedNewStageAnime() + progress->getNeedNewReleaseAnime(), 0);
        EXPECT_EQ(progress->getNTicketCount(), 5);
        EXPECT_EQ(progress->getSPTicketCount(), 0);
    }

    // Looks up `progress` only after the restart, so the result belongs to the new run. Do not
    // keep it across another restart.
    MyFileManager& restarted() {
        restart();
        return *progress;
    }

    /// Each write must be in the file by itself, with no later flush to carry it.
    void expectEverySetterToLast() {
        progress->setStagesStatus(14, StageStatus::CLEAR);
        EXPECT_EQ(restarted().getStagesStatus(14), StageStatus::CLEAR);
        progress->setSecretClears(14, true);
        EXPECT_TRUE(restarted().getSecretClears(14));
        progress->setNormalClears(13, true);
        EXPECT_TRUE(restarted().getNormalClears(13));
        progress->setAlreadyRead(14, "a");
        EXPECT_TRUE(restarted().getAlreadyRead(14, "a"));
        progress->setEndstatus(14, 39);
        EXPECT_TRUE(restarted().getEndStatus(14, 39));
        progress->setKiMarkFlg(5, 10, true);
        EXPECT_TRUE(restarted().getKiMarkFlg(5, 10));
        progress->setHiddenStageFlg(true);
        EXPECT_TRUE(restarted().getHiddenStageFlg());
        progress->setHaveShowedVideoPop(true);
        EXPECT_TRUE(restarted().getHaveShowedVideoPop());
        progress->setLastStageNo(3);
        EXPECT_EQ(restarted().getLastStageNo(), 3);
        // A name that looks like a truth value must come back as text.
        progress->setPlayerName("true");
        EXPECT_EQ(restarted().getPlayerName(), "true");
        progress->setNeedNewStageAnime(2);
        EXPECT_EQ(restarted().getNeedNewStageAnime(), 2);
        progress->setNeedNewReleaseAnime(6);
        EXPECT_EQ(restarted().getNeedNewReleaseAnime(), 6);
        // From here on the results rest on the ticket counts of a new game: 0 + 7 and 5 - 2. Call
        // this helper only on such a state.
        progress->increaseSPTicketCount(7);
        EXPECT_EQ(restarted().getSPTicketCount(), 7);
        progress->decreaseNTicketCount(2);
        EXPECT_EQ(restarted().getNTicketCount(), 3);
    }
};

TEST_F(Progress, ANewGameHasItsDefaultsAndEverySetterWritesThrough) {
    progress->initData();
    restart();
    EXPECT_EQ(so->data.size(), 13u);
    // The list has places 0 to 98, which makes 99 the first number outside it.
    EXPECT_EQ(so->data["stagesStatus"].get<std::vector<std::int32_t>>()->size(), 99u);
    EXPECT_TRUE(so->get("alreadyRead") == Value(Table<ListText>(20)));
    expectNewGame();
    expectEverySetterToLast();
}

TEST_F(Progress, SpoiledRowsReadAsDefaultsAndAWriteRepairsThem) {
    for (const char* spoiling : {"type = 'what'", "type = NULL, value = NULL", "value = ''",
                                 "type = 'VVB', value = 'false\t\n\n'", "type = 'VN', value = '\n'"}) {
        SCOPED_TRACE(spoiling);
        // The round before has written new values, so each kind of damage starts from a complete
        // new game.
        progress->initData();
        // Without a WHERE clause this spoils every row at once.
        so->execute(std::string("UPDATE etc_data_pomr SET ") + spoiling);
        restart();
        expectNewGame();
        // Loads again, so that the setters start from a fresh run and not from one the getters
        // have already used.
        restart();
        expectEverySetterToLast();
    }
}

TEST_F(Progress, AShortListKeepsWhatItHolds) {
    // Row 0 is empty, row 1 has two entries, and row 14 is missing altogether.
    so->data["endingList"] = Table<bool>{{}, {false, true}};
    progress->setEndstatus(14, 39);
    EXPECT_TRUE(progress->getEndStatus(1, 1));
    // The write to row 14 has also filled row 1 up to its 40 places, without losing the entry that
    // was set.
    EXPECT_EQ(progress->getEndStatusList(1).size(), 40u);
}

TEST_F(Progress, NumbersOutsideTheTablesAreHarmless) {
    progress->initData();
    const ValueMap before = so->data;
    // Endings go from 0 to 39, so this and the calls below each miss their table, some by a single
    // place.
    progress->setEndstatus(1, 40);
    progress->setEndstatus(-1, 1);
    progress->setStagesStatus(99, StageStatus::CLEAR);
    progress->setNormalClears(15, true);
    progress->setAlreadyRead(20, "a");
    // Compares the whole store, so an ignored number may not even add an empty entry.
    EXPECT_TRUE(so->data == before);
    EXPECT_FALSE(progress->getEndStatus(15, 0) || progress->getKiMarkFlg(0, 11));

    // A text where a number belongs, and far too large for an integer. It is read as the last
    // stage, 14.
    so->data["lastStageNo"] = "1e99";
    EXPECT_EQ(progress->getLastStageNo(), 14);
}

TEST_F(Progress, AStatusOnlyRisesAndAnOptionIsListedOnce) {
    progress->setStagesStatus(3, StageStatus::CLEAR);
    // A lower status is ignored, so replaying a cleared stage cannot take the clear away.
    progress->setStagesStatus(3, StageStatus::NOT_CLEAR);
    EXPECT_EQ(progress->getStagesStatus(3), StageStatus::CLEAR);

    progress->setAlreadyRead(2, "2_2_01");
    progress->setAlreadyRead(2, "2_2_01");
    EXPECT_EQ(so->data["alreadyRead"].get<Table<ListText>>()->at(2).size(), 1u);
}

TEST_F(Progress, TheBonusRefillsTicketsOnAnyOtherDayOfTheMonth) {
    platform.clock().setLocalTime({2024, 4, 10, 23, 0, 0});
    progress->initData();
    // Taking 9 from the initial 5 stops at 0 and does not go negative.
    progress->decreaseNTicketCount(9);
    EXPECT_EQ(progress->getNTicketCount(), 0);
    progress->increaseNTicketCount(3);

    // A month later but again the 10th. Only the day of the month is compared, so there is no
    // bonus until the 11th.
    platform.clock().setLocalTime({2024, 5, 10, 0, 0, 0});
    EXPECT_FALSE(progress->getCanLoginBonus());
    platform.clock().setLocalTime({2024, 5, 11, 0, 0, 0});
    EXPECT_TRUE(progress->getCanLoginBonus());
    progress->setLoginBonus();
    // The bonus fills up to 5 and is not added to the 3 tickets in hand.
    EXPECT_EQ(restarted().getNTicketCount(), 5);
    EXPECT_FALSE(progress->getCanLoginBonus());
}

} // namespace
} // namespace save
