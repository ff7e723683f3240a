/*
 * Checks what the game does between its launch and the title on a new save, a kept save, a damaged
 * save and an unusable stage file. Launches within one test share their storage, so a test closes
 * the game, alters files and launches again. After launch() the title is not there yet, and the
 * tests wait for it themselves.
 */
#include "adverts/AdManager.h"
#include "save/MyFileManager.h"
#include "save/MySqlLite.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

namespace {

using frame::SceneId;
using testing::ElementsAre;
using testing::HasSubstr;

using Launch = support::GameFixture;

TEST_F(Launch, TheFirstWritesItsDefaultsAndTheTitleTakesATapWithinASecond) {
    launch();
    EXPECT_EQ(services().so.getInt("ini"), 1);
    EXPECT_FALSE(services().adManager.sceneChangeOn || services().adManager.houchiOn ||
                 services().adManager.chudanFukkiOn);
    // Two quick frames after the swap are enough for the title; later switches want most of a second's.
    EXPECT_EQ(driver().waitUntil([&] { return scene().has_value(); }), 10);

    driver().millis(700);
    EXPECT_THAT(platform().audio().playing(), ElementsAre("BGM2"));
    EXPECT_GT(platform().audio().last("BGM2")->volume, 0);
    driver().tap("startButton");
    waitForScene(SceneId::StageSelectScene);
}

TEST_F(Launch, TheSecondKeepsProgressAndSilenceAndHasInterstitialsOn) {
    start();
    services().myFileManager.setStagesStatus(1, save::StageStatus::CLEAR);
    // Progress goes in through the file manager and silence straight into the shared data; the
    // relaunch has to find both.
    services().so.data["soundNg"] = 1;
    platform().close();
    EXPECT_EQ(platform().system().exitCode, 0);

    launch();
    EXPECT_TRUE(services().adManager.sceneChangeOn && services().adManager.houchiOn &&
                services().adManager.chudanFukkiOn);
    waitForScene(SceneId::TitleScene);
    EXPECT_EQ(services().myFileManager.getStagesStatus(1), save::StageStatus::CLEAR);
    // The music still plays, but at volume 0. value_or() covers the case that it was not played at
    // all.
    EXPECT_EQ(platform().audio().last("BGM2").value_or(platform::Playback{}).volume, 0);
}

TEST_F(Launch, TheTitleStartsUnderThePanelOfAStoreThatDoesNotOpen) {
    options.device.screen = {1080, 2340};
    start();
    // Take the paths while the game runs, since they come from its services.
    const platform::Path database = services().so.getUserDB_PATH();
    const platform::Path backup = services().so.getbackupDB_PATH();
    platform().close();
    // Without its backup the damaged database cannot be replaced by a good copy, so the load has
    // to fail.
    platform().files().remove(backup);
    platform().files().write(database, "not a database at all");

    launch();
    waitForScene(SceneId::TitleScene);
    EXPECT_TRUE(driver().showsText("セーブデータの読み込みに失敗しました。"));
    EXPECT_FALSE(driver().canTap("startButton"));
    EXPECT_EQ(driver().find("saveError")->y(), 0);
    // The failed load must leave the player's file as it was, byte for byte.
    EXPECT_EQ(platform().files().read(database), "not a database at all");
}

TEST_F(Launch, AStageFileThatCannotBePlayedEndsTheGameAndLeavesTheSaveAlone) {
    start();
    services().myFileManager.setStagesStatus(1, save::StageStatus::CLEAR);
    const platform::Path database = services().so.getUserDB_PATH();
    const platform::Path backup = services().so.getbackupDB_PATH();
    // Reads both files anew at each call, so the same lambda serves for before and after.
    const auto saved = [&] {
        return std::pair{platform().files().read(database), platform().files().read(backup)};
    };
    const auto before = saved();

    // Four ways to be unusable: no file, an empty one, JSON cut off in the middle, and valid JSON
    // with a number in place of the list.
    const std::optional<std::string_view> files[] = {std::nullopt, "", R"({"TextList1": )",
                                                     R"({"TextList1": 5})"};
    for (const auto& file : files) {
        SCOPED_TRACE(file.value_or("no file"));
        setStageFile(file);
        launch();
        driver().millis(1000);
        EXPECT_EQ(platform().system().exitCode, 1);
        // ElementsAre with one matcher also demands that there is no second warning.
        EXPECT_THAT(platform().system().warnings, ElementsAre(HasSubstr("textfile/stages.txt")));
        EXPECT_TRUE(saved() == before);
    }
}

} // namespace
