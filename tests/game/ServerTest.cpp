/*
 * Runs the whole game against a loopback HTTP server, once with its sample answers and once with
 * broken ones. The fixture points both domains at the server, and the tests then drive scenes
 * while they compare the requests received, the pages laid over the stage and the addresses
 * opened. Server answers and faults are set before start(), so that the first requests already
 * meet them.
 */
#include "adverts/AdManager.h"
#include "adverts/VideoRewardsPlus.h"
#include "frame/SceneController.h"
#include "save/MySqlLite.h"
#include "server/LoopbackServer.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

namespace {

using frame::SceneId;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

/// The whole game on a phone, with a real server.
struct ServerTest : support::GameFixture {
    // Members are built before this body runs, so the server already has its host. The tests call
    // start() later, when these settings are in place.
    ServerTest() {
        options.device = platform::describeDevice(platform::DeviceKind::IOS, support::STAGE_SIZE);
        settings.domain = settings.push_domain = server.host();
    }

    bool showsPageAt(platform::Point point) { return services().stage.overlayAt(point) != nullptr; }

    static constexpr platform::Point FOOTER{320, 1070};
    static constexpr platform::Point MIDDLE{320, 600};
    server::LoopbackServer server{*support::sharingGraphics().graphics};
};

TEST_F(ServerTest, TheSampleServerCarriesEveryFlow) {
    start();
    driver().millis(3000);
    restart(); // The first title asks for notifications; the second shows the maker's advert.
    // Both starts are behind us here, so a single request of each sort shows that the second start
    // did not repeat it.
    EXPECT_THAT(server.requests("/APN/"), SizeIs(1));
    EXPECT_THAT(server.requests("/install/"), ElementsAre(EndsWith("&os=1")));
    driver().waitUntilTappable("jishaZengamen.close_btn");
    driver().tapAt(MIDDLE);
    driver().tap("jishaZengamen.close_btn");

    // Puts the counter at its limit, so that the next scene change brings a video.
    services().adManager.kirikaeCntNow = services().adManager.kirikaeCntMax;
    services().sceneController.toScene(SceneId::StageSelectScene);
    driver().waitUntil([this] { return services().videoRewards.isVideoPlaying(); }, "a video");
    platform().screen().watched = true;
    driver().millis(2500);
    EXPECT_GE(platform().screen().presentCount, 3) << "no frames run, yet the stand-in must count down";
    platform().screen().watched = false;
    waitForScene(SceneId::StageSelectScene);
    driver().waitUntil([this] { return showsPageAt(FOOTER); }, "the footer");
    EXPECT_THAT(server.requests("/ad/pomr/pomr_fotter"),
                Contains(EndsWith(platform::StandInNative::ADVERTISING_ID)));
    driver().tapAt(FOOTER);
    // In order of the taps: the one at MIDDLE opened the clock, the one at FOOTER the soda.
    EXPECT_THAT(platform().system().openedUrls,
                ElementsAre(server.url("/sample/shop?item=clock"), server.url("/sample/shop?item=soda")));

    platform().deactivate();
    platform().activate();
    driver().waitUntil([this] { return showsPageAt(MIDDLE); }, "the overlay's page");
    // The footer's page has to give way while the overlay is up, and return once it is closed.
    EXPECT_FALSE(showsPageAt(FOOTER));
    driver().tap("interAdMC.close_btn");
    EXPECT_TRUE(showsPageAt(FOOTER));
}

TEST_F(ServerTest, AServerThatMisbehavesEverywhereCostsNothing) {
    using Fault = server::LoopbackServer::Fault;
    server.setFault("/api_v1/ad_ng_list.php", Fault::EndlessBody);
    server.setFault("/install/pomr_install.php", Fault::BreakOff);
    server.setFault("/ad/pomr/pomr_600_500.php", Fault::Hang);
    // The byte 0xFF cannot occur in UTF-8, and the percent signs start no valid escape.
    server.setAnswer("/api_v1/get_reword_ver2.php", {.body = "\xFF%%&<"});
    // The relative location resolves to the same path, so this redirect leads back to itself for
    // ever.
    server.setAnswer("/ad/pomr/pomr_fotter.php", {.status = 302, .location = "pomr_fotter.php"});

    start();
    goTo(SceneId::StageSelectScene);
    // Long enough for both lists to be requested a second time, which the checks below count.
    driver().millis(16'000);
    EXPECT_FALSE(showsPageAt(FOOTER) || services().adManager.sinsaCheck());
    EXPECT_EQ(services().so.getInt("install"), 0);
    EXPECT_GE(server.requests("/api_v1/ad_ng_list.php").size(), 2u);
    EXPECT_GE(server.requests("/api_v1/get_reword_ver2.php").size(), 2u);
    goTo(SceneId::CollectionScene);
}

} // namespace
