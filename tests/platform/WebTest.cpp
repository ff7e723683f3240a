/*
 * Checks address handling, the web client and the web view. The client and view tests talk to a
 * loopback server owned by the fixture, which can be told to answer, redirect or misbehave per
 * path. Answers arrive while the loop runs, so a test starts a request, lets the driver pass some
 * time and then looks at the collected answers. The view fixture builds on this with a log of the
 * view's reports and a way to read single pixels from a screenshot.
 */
#include "platform/Url.h"
#include "server/LoopbackServer.h"
#include "support/StageFixture.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using Fault = server::LoopbackServer::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Url, LinksResolveAgainstTheirPage) {
    // The base is a page in folder /a/, and the slash within its query must not count as a folder.
    // In the second case the extra ".." stops at the root, the dots after the question mark stay,
    // and the fragment is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"c.png", "http://h:1/a/c.png"}, {"../../c/./d?e=../f#g", "http://h:1/c/d?e=../f"},
        {"/c", "http://h:1/c"},          {"?y=2", "http://h:1/a/b?y=2"},
        {"//other/c", "http://other/c"}, {" 猫 1.png\n", "http://h:1/a/%E7%8C%AB%201.png"},
        {"", "http://h:1/a/b?x=/1"},     {"market://details?id=a", "market://details?id=a"},
    };
    for (const auto& [link, url] : cases)
        EXPECT_EQ(resolveUrl("http://h:1/a/b?x=/1", link), url);
}

TEST(Url, OnlyRealWebAddressesAreFetched) {
    // In the last address the host is b.test: "a.invalid" stands before the @ as a user name, and
    // "/.invalid" is a path.
    for (const char* url :
         {"http://a.test", "HTTPS://a.test:8/", "http://[::1]:8/", "http://a.invalid@b.test/.invalid"})
        EXPECT_TRUE(canFetch(url)) << url;
    // Refused are addresses without a host, schemes other than http and https, and hosts under the
    // reserved name "invalid", whatever their case, port or final dot.
    for (const char* url : {"", ":", "http:", "http:///a", "file:///a", "ftp://a.test/", "http://a.INVALID:80/",
                            "http://a.invalid./"})
        EXPECT_FALSE(canFetch(url)) << url;
}

TEST(Url, QueriesSurviveTheRoundTripAndGarbageDoesNotParse) {
    const std::string url = withQuery("/", {{"a", "猫 &=+%"}, {"b", ""}});
    // Skips "/?" to get at the bare query. The separators inside the value must come back as text,
    // and the empty value must not vanish.
    EXPECT_THAT(*parseQuery(url.substr(2)), ElementsAre(std::pair("a", "猫 &=+%"), std::pair("b", "")));
    for (const char* text : {"a", "a=1&b", "a=%4", "a=%zz"})
        EXPECT_FALSE(parseQuery(text)) << text;
}

struct WebTest : support::StageFixture {
    /// Every answer that one request brings within a second.
    std::vector<WebResponse> fetch(const std::string& url) {
        std::vector<WebResponse> answers;
        // Held until the end of the function, because letting go of the connection would abandon
        // the request.
        const auto request =
            platform.web().get(url, [&](const WebResponse& answer) { answers.push_back(answer); });
        // Nothing may be answered from within get(), even for an address refused at once, so a
        // caller can store the connection first.
        EXPECT_THAT(answers, IsEmpty());
        driver.millis(1000);
        return answers;
    }

    void redirect(const std::string& path, const std::string& target) {
        server.setAnswer(path, {.status = 302, .location = target});
    }

    server::LoopbackServer server{platform.graphics()};
};

TEST_F(WebTest, FollowsRedirectsToTheBody) {
    redirect("/a", "/b");
    // The length is given because the body has a zero byte in the middle.
    server.setAnswer("/b", {.body = std::string("x\0y", 3)});
    const auto answers = fetch(server.url("/a"));
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_TRUE(answers[0].ok());
    EXPECT_EQ(answers[0].body, std::string("x\0y", 3));
}

TEST_F(WebTest, EveryMisbehaviourIsOneFailure) {
    // The temporary server is gone after this statement, so its address leads to a port where
    // nobody listens any more.
    const std::string refusing = server::LoopbackServer(platform.graphics()).url("/");
    redirect("/loop", "/loop");
    redirect("/local", "file:///etc/passwd");
    server.setFault("/endless", Fault::EndlessBody);
    server.setFault("/broken", Fault::BreakOff);
    for (const std::string& url : {server.url("/missing"), server.url("/loop"), server.url("/local"),
                                   server.url("/endless"), server.url("/broken"), refusing,
                                   std::string("file:///etc/passwd"), std::string("http://a.invalid/")}) {
        const auto answers = fetch(url);
        ASSERT_THAT(answers, SizeIs(1)) << url;
        EXPECT_FALSE(answers[0].ok()) << url;
    }
    // The first request and every permitted redirect reach the server, and then the client gives
    // up.
    EXPECT_THAT(server.requests("/loop"), SizeIs(WebClient::MAX_REDIRECTS + 1));
}

TEST_F(WebTest, AHangingServerHoldsUpNoFrameAndAnAbandonedRequestIsNotAnswered) {
    server.setFault("/hang", Fault::Hang);
    CurlWebClient client(platform.loop());
    int answers = 0;
    Connection request = client.get(server.url("/hang"), [&](const WebResponse&) { ++answers; });
    // Waits until the request has really arrived, so that the frames below pass while the server
    // is hanging.
    while (server.requests().empty())
        driver.frames();
    driver.frames(48);

    // Each of these ends the other.
    Connection first, second;
    // Whichever answer comes first ends its own request, the other one and the hanging one. The
    // count therefore stays at 1, which also shows that the hanging request was never answered.
    const auto endBoth = [&](const WebResponse&) { ++answers, first.reset(), second.reset(), request.reset(); };
    first = client.get("http://a.invalid/", endBoth);
    second = client.get("http://b.invalid/", endBoth);
    driver.frames(2);
    EXPECT_EQ(answers, 1);
}

struct WebViewTest : WebTest {
    static constexpr Pixel RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;

    WebViewTest() {
        view->setViewPort({100, 200, 300, 200});
        view->setOnStage(true);
        view->onComplete = [this] { reports.push_back("complete " + view->title()); };
        view->onError = [this] { reports.push_back("error"); };
        view->onLocationChanging = [this](const std::string& url) {
            reports.push_back("going " + url.substr(url.rfind('/')));
            // Returning true stops the view from going to the new address.
            return cancels;
        };
    }

    void open(const std::string& html) {
        server.setAnswer("/page", {.body = html});
        ASSERT_TRUE(view->load(server.url("/page")));
        // Loading goes on after load() returns. This leaves time for the page and for what it
        // refers to.
        driver.millis(200);
    }

    // Counts from the corner of the view, which the constructor puts at (100, 200).
    Pixel pixelAt(int x, int y) { return driver.screenshot().at(100 + x, 200 + y); }

    std::unique_ptr<WebView> view = platform.createWebView();
    std::vector<std::string> reports;
    bool cancels = false;
};

TEST_F(WebViewTest, DrawsAPageWithItsStyleSheetsAndPicturesButNoLocalFile) {
    const std::string png = platform.graphics().encodePng(Bitmap(4, 4, BLUE));
    // The file really exists, so only a refusal can keep it off the page.
    const Path local = platform.files().storageDir() / "local.png";
    platform.files().write(local, png);
    server.setAnswer(
        "/css/a.css",
        {.body = "@import 'b.css'; body { margin: 0 } img { float: left; width: 50px; height: 50px }"});
    // The two sheets import each other, so loading must notice the circle. The picture is looked
    // up beside this sheet, in /css/, and not beside the page.
    server.setAnswer(
        "/css/b.css",
        {.body = "@import 'a.css'; div { height: 50px; background: #f00 url(dot.png) no-repeat }"});
    server.setAnswer("/css/dot.png", {.body = png});
    server.setAnswer("/photo.jpg", {.body = *platform.files().read(POMRINA_TEST_DATA "/green.jpg")});
    open("<title> 広告 </title><link rel=stylesheet href=css/a.css><div></div>"
         "<img src=photo.jpg><img src=missing.png><img src='file://" +
         local.string() +
         "'>"
         "<script>document.title = 'ran'</script>");

    // The title is trimmed, and the script has not run, or it would read "ran".
    EXPECT_THAT(reports, ElementsAre("complete 広告"));
    EXPECT_EQ(pixelAt(2, 2), BLUE);
    EXPECT_EQ(pixelAt(299, 25), RED);
    // JPEG colours are not exact, so only the upper four bits of each channel are compared.
    EXPECT_EQ(pixelAt(25, 75) & 0xF0F0F0F0, GREEN & 0xF0F0F0F0);
    // The pictures float side by side, 50 pixels each. The third, from x = 100 to 150, is the
    // local file and would be blue here.
    EXPECT_EQ(pixelAt(125, 75), WHITE);
    // One pixel to the right of the view, where the page must not paint.
    EXPECT_NE(pixelAt(300, 25), RED);
}

TEST_F(WebViewTest, ADragScrollsAndATapFollowsTheLinkUnlessCancelled) {
    redirect("/low", "/next");
    server.setAnswer("/next", {.body = "<title>next</title>"});
    open("<title>first</title><body style='margin:0'><style>a { display: block; height: 200px }</style>"
         "<a href=high style='background:#f00'></a><a href=low style='background:#0f0'></a>");
    // The page is 400 pixels high in a view of 200, so it can scroll by 200 at most. The drag of
    // 380 stops there, and the second link fills the view. It must not count as a tap.
    driver.dragFrom({250, 390}, {0, -380});
    EXPECT_EQ(pixelAt(5, 0), GREEN);
    EXPECT_EQ(pixelAt(5, 199), GREEN);

    cancels = true;
    driver.tapAt({250, 300});
    driver.millis(200);
    EXPECT_EQ(view->location(), server.url("/page"));
    cancels = false;
    driver.tapAt({250, 300});
    driver.millis(200);
    // The cancelled tap and the second one each report "/low". The redirect is then asked about
    // separately as "/next".
    EXPECT_THAT(reports,
                ElementsAre("complete first", "going /low", "going /low", "going /next", "complete next"));
}

TEST_F(WebViewTest, HostilePagesEndInOneReport) {
    const auto repeat = [](const std::string& text, int times) {
        std::string all;
        while (times-- > 0)
            all += text;
        return all;
    };
    std::string noise;
    // Leaves out the zero byte, but otherwise any byte may occur, including invalid UTF-8.
    while (noise.size() < 20'000)
        noise += static_cast<char>(platform.random().between(1, 255));
    std::string bomb = platform.graphics().encodePng(Bitmap(4, 4));
    // Bytes 16 to 23 of a PNG hold width and height, highest byte first. Each 4 becomes 65536 + 4,
    // so the tiny file claims 65540 by 65540 pixels.
    bomb[17] = bomb[21] = 1;
    server.setAnswer("/bomb.png", {.body = bomb});

    // Broken markup and absurd sizes still complete, while too deep nesting or a mebibyte of text
    // ends in an error.
    const std::pair<std::string, const char*> cases[] = {
        {"", "complete "},
        {noise, "complete "},
        {"<img src=bomb.png><table><tr><td colspan=2000000000>x<td>y</table>", "complete "},
        {"<p style='font-size:9999999px;border:99999999px solid;border-radius:-5px;margin:-99999999px'>x",
         "complete "},
        {repeat("<div>", 300), "error"},
        {repeat("<table><tr><td>", 20), "error"},
        {repeat("x", 1 << 20), "error"},
    };
    for (const auto& [html, report] : cases) {
        reports.clear();
        open(html);
        // Drawing and tapping after the report must neither crash nor add a second report.
        driver.screenshot();
        driver.tapAt({250, 300});
        EXPECT_THAT(reports, ElementsAre(report)) << html.substr(0, 40);
    }
}

TEST_F(WebViewTest, MayBeDestroyedInsideEachOfItsReports) {
    redirect("/moved", "/qz-pomr");
    for (const char* path : {"/qz-pomr", "/missing", "/moved"}) {
        view = platform.createWebView();
        view->onComplete = view->onError = [this] { view.reset(); };
        // Destroys the view and then lets the navigation go on, so the code that called this must
        // cope with the view being gone.
        view->onLocationChanging = [this](const std::string&) { return view.reset(), false; };
        view->load(server.url(path));
        driver.millis(200);
        // An empty pointer also proves that one of the callbacks was called.
        EXPECT_FALSE(view) << path;
    }
}

} // namespace
} // namespace platform
