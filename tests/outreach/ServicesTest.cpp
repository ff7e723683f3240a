#include "outreach/KwPushIOS.h"
#include "outreach/MyDB.h"
#include "outreach/MyMovie.h"
#include "outreach/MyTweet.h"
#include "platform/Url.h"
#include "server/LoopbackServer.h"
#include "support/AdvertRig.h"

namespace outreach {
namespace {

using namespace std::string_literals;
using platform::DeviceKind;
using platform::StandInNative;
using support::AdvertRig;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Call = platform::RecordingNative::Call;

// The inherited constructors let each test choose the device; myTW is built after the base and can
// use its platform.
struct TweetRig : AdvertRig {
    using AdvertRig::AdvertRig;
    MyTweet myTW{platform, "maker.test", "ポムリーナ", "pomr"};
};

TEST(ShareBridge, TheAdvertisingIdIsEmptyWhereItCannotBeHad) {
    const std::tuple<DeviceKind, const char*, const char*> cases[] = {
        // device, its id, its id when calls fail
        {DeviceKind::Android, StandInNative::ADVERTISING_ID, ""},
        {DeviceKind::IOS, StandInNative::ADVERTISING_ID, ""},
        {DeviceKind::Windows, "windows dummy ad_id", "windows dummy ad_id"},
        {DeviceKind::Linux, "", ""},
    };
    for (const auto& [kind, id, idOnFailure] : cases) {
        TweetRig rig(kind);
        EXPECT_EQ(rig.myTW.get_ad_id(), id);
        // Windows gives the same text before and after this, so its ID does not depend on a native
        // call.
        rig.platform.native().callsFail = true;
        EXPECT_EQ(rig.myTW.get_ad_id(), idOnFailure);
    }
}

TEST(ShareBridge, TheExitJobQuitsOnlyOnAndroidAndUnlessCancelled) {
    for (const DeviceKind kind : {DeviceKind::Android, DeviceKind::IOS}) {
        TweetRig rig(kind);
        // Each half waits 2000 ms for a job of 1000 ms, so a job that was not cancelled would have
        // run by then.
        rig.myTW.job_set(1000);
        rig.myTW.job_cancel();
        rig.driver.millis(2000);
        EXPECT_FALSE(rig.platform.system().exitCode);
        rig.myTW.job_set(1000);
        rig.driver.millis(2000);
        // Before any exit the code is empty, which does not equal 0. On iOS both sides are
        // therefore false.
        EXPECT_EQ(rig.platform.system().exitCode == 0, kind == DeviceKind::Android);
    }
}

TEST(ShareBridge, PostsTakeTheRouteThatTheDeviceHas) {
    const std::string message = "ポムリーナ\n見て\nアプリ→http://maker.test/qz-pomr";
    const platform::Bitmap picture(3, 2);

    TweetRig android(DeviceKind::Android);
    android.myTW._send_for_image("見て", picture);
    // Android is given the encoded picture together with its width, height and format.
    EXPECT_EQ(android.platform.native().calls.back(),
              (Call{"tweet", {message, android.platform.graphics().encodePng(picture), 3, 2, "png"s}}));

    TweetRig ios(DeviceKind::IOS);
    ios.myTW._send_for_movie("見て", "http://v.test/");
    // iOS is given the address apart from the text, which then ends in two line breaks.
    EXPECT_EQ(ios.platform.native().calls.back(),
              (Call{"tweetWithTextURL", {message + "\n\n", "http://v.test/"s}}));
    EXPECT_THAT(ios.opened(), IsEmpty());

    // With native calls failing, the post falls back to a web page. Text and address are joined
    // again and percent-encoded as one value, and the picture is left out.
    ios.platform.native().callsFail = true;
    ios.myTW._send_for_image_movie("見て", picture, "http://v.test/");
    EXPECT_THAT(ios.opened(), ElementsAre("http://maker.test/api_v1/tw_common.php?in_msg=" +
                                          platform::percentEncode(message + "\n\nhttp://v.test/")));
}

TEST(Push, TheDescriptorNamesTheEnvironment) {
    // The first case holds both entries: production wins, and the tab and the wide space around it
    // are trimmed. An entry that stands only in a comment gives no environment at all.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"<string>development</string><string>\tproduction　</string>", "production"},
        {"<!-- <string>production</string> -->\r\n<string>development</string>", "development"},
        {"<!-- <string>development</string> -->", std::nullopt},
        // Both commented-out entries go before any entry is looked for.
        {"<string>produ<!--<string>development</string>-->ction</string>", "production"},
    };
    for (const auto& [descriptor, environment] : cases)
        EXPECT_EQ(KwPushIOS::environmentOf(descriptor), environment) << descriptor;
}

TEST(Push, TheTokenReachesTheServerOnceAMinuteAndOnlyFromIos) {
    for (const DeviceKind kind : {DeviceKind::IOS, DeviceKind::Linux}) {
        AdvertRig rig(kind);
        const server::LoopbackServer server(rig.platform.graphics());
        KwPushIOS push(rig.platform, "qz-pomr", "1", server.host());
        // The calls come at 0, 31 and 62 seconds. The second falls within a minute of the first
        // and is dropped, so the server sees two.
        for (int i = 0; i < 3; ++i) {
            push._regist();
            rig.driver.millis(31'000);
        }
        EXPECT_EQ(server.requests(),
                  std::vector(kind == DeviceKind::IOS ? 2 : 0,
                              "/APN/regist.php?registration_id=stand-in-token&app_id=qz-pomr&client_id=1"
                              "&apn_div=development"s));
    }
}

TEST(InstallReport, OnlyATimelyGoodAnswerCounts) {
    // Status, delay in milliseconds and the expected flag. The time limit lies between 2900 and
    // 3100.
    const std::tuple<int, double, int> cases[] = {{200, 2900, 1}, {200, 3100, 0}, {503, 10, 0}};
    for (const auto& [status, millis, install] : cases) {
        AdvertRig rig;
        rig.platform.web().answer = [status](const std::string&) { return platform::WebResponse{status}; };
        rig.platform.web().answerMillis = millis;
        MyDB myDB(rig.platform);
        myDB._install("maker.test", "pomr", rig.so, MyDB::OS_OTHER);
        // The second call comes while the first is still unanswered and must not send another
        // request.
        myDB._install("maker.test", "pomr", rig.so, MyDB::OS_OTHER);
        rig.driver.millis(5000);
        EXPECT_THAT(rig.requested(""),
                    ElementsAre(MatchesRegex("http://maker.test/install/pomr_install.php\\?ram=[0-9]+&os=2")));
        // Read through a new MySqlLite on the same platform, so the value must have been saved and
        // not just held in rig.so.
        EXPECT_EQ(save::MySqlLite(rig.platform, rig.stage.root(), rig.settings).getInt("install"), install);
    }
}

TEST(MovieAddress, AFailedRequestKeepsTheLastAnswer) {
    AdvertRig rig;
    server::LoopbackServer server(rig.platform.graphics());
    MyMovie myMovie(rig.platform);
    // The good answer has to come first: the failed one also has a body, "address 500", which must
    // not replace it.
    for (const int status : {200, 500}) {
        server.setAnswer("/api_v1/get_movie_urlstall.php", {status, "address " + std::to_string(status)});
        myMovie._get_movie_url(server.host(), 139);
        rig.driver.millis(100);
        EXPECT_EQ(myMovie.movie_url, "address 200");
    }
}

} // namespace
} // namespace outreach
