/*
 * Checks the title scene as the fixture starts it: the start button, the links beside it and the
 * advert switches of a first run.
 */
#include "MenuFixture.h"

#include "adverts/AdManager.h"
#include "save/MySqlLite.h"

namespace {

using testing::ElementsAre;
using Title = MenuFixture;

TEST_F(Title, TwoQuickTapsMakeOneSwitch) {
    // The point is taken once, so the second tap lands on the same spot whatever the first has set
    // off.
    const auto spot = driver().pointOn("startButton");
    driver().tapAt(spot);
    driver().tapAt(spot);
    waitForScene(SceneId::StageSelectScene);
    EXPECT_EQ(timesPlayed("decide"), 1);
    EXPECT_TRUE(driver().showsText("窓ぎわのカフェ"));
}

TEST_F(Title, TheFirstRunSwitchesInterstitialsOn) {
    EXPECT_EQ(services().so.getInt("op"), 1);
    const adverts::InterAdMC& overlay = *services().adManager.interAdMC;
    EXPECT_TRUE(overlay.getSceneChangeOn() && overlay.getHouchiOn() && overlay.getChudanFukkiOn());
}

TEST_F(Title, ItsLinksOpenWithoutStartingTheGame) {
    tap("qeltoApp");
    EXPECT_THAT(platform().system().openedUrls, ElementsAre(settings.siblingAppUrl));

    // Opened twice to show that closing the pop-up lets it open again and gives the start button
    // back.
    for (int opening = 0; opening < 2; ++opening) {
        tap("toLineAt");
        EXPECT_FALSE(driver().canTap("startButton"));
        tap("LineFrendPop.toClose");
    }
    EXPECT_TRUE(driver().canTap("startButton"));
    EXPECT_EQ(scene(), SceneId::TitleScene);
}

} // namespace
