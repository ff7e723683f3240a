/*
 * Builds the text of a post and sends it by one of three routes: the iOS extension, the Android
 * extension or a web page. `route` is asked anew for each post, and the picture and movie variants
 * differ only in what they add to the common `message`. The advertising id and the exit job are
 * chosen by device instead, without `route`.
 */
#include "outreach/MyTweet.h"

#include "platform/Url.h"
#include "toolkit/ShareLinks.h"

namespace outreach {
namespace {

constexpr char BEFORE_MOVIE[] = "\n\n";

} // namespace

MyTweet::MyTweet(platform::Platform& platform, const std::string& domain, std::string appName,
                 const std::string& appPrefix)
    : system_(platform.system()), server_("http://" + domain), appName_(std::move(appName)),
      appPrefix_("qz-" + appPrefix), tweetANE_(platform), tweetANEiOS_(platform) {
    // Both extension bridges are members, so they are already built when this runs.
    job_cancel();
}

std::string MyTweet::get_ad_id() {
    if (system_.device().isWindows())
        return "windows dummy ad_id";
    return system_.device().isIOS() ? tweetANEiOS_.get_adid() : tweetANE_.get_adid();
}

void MyTweet::job_set(int msec) {
    if (system_.device().isAndroid())
        tweetANE_.job_set(msec);
}

void MyTweet::job_cancel() {
    if (system_.device().isAndroid())
        tweetANE_.cancel_job();
}

void MyTweet::_send_for_image(const std::string& text, const platform::Bitmap& picture) {
    postPicture(message(text), picture);
}

void MyTweet::_send_for_image_movie(const std::string& text, const platform::Bitmap& picture,
                                    const std::string& movieUrl) {
    postPicture(message(text) + BEFORE_MOVIE + movieUrl, picture);
}

void MyTweet::_send_for_movie(const std::string& text, const std::string& movieUrl) {
    const std::string lead = message(text) + BEFORE_MOVIE;
    switch (route()) {
    case Route::IOS:
        // This extension takes the movie's address as an argument of its own; the other two routes
        // get it joined to the end of the text.
        tweetANEiOS_.tweet_url(lead, movieUrl);
        break;
    case Route::Android:
        tweetANE_.tweet_text(lead + movieUrl);
        break;
    case Route::Web:
        postOnWeb(lead + movieUrl);
        break;
    }
}

MyTweet::Route MyTweet::route() {
    // Support is asked first, so an iOS device whose extension is not supported falls through to
    // the web page, as Windows does. Whatever is left counts as Android.
    if (tweetANEiOS_.isSupported())
        return Route::IOS;
    return system_.device().isIOS() || system_.device().isWindows() ? Route::Web : Route::Android;
}

std::string MyTweet::message(const std::string& text) const {
    // Three lines: the app's name, the text, and the link. For the prefix `abc` the link ends in
    // `/qz-abc`.
    return appName_ + '\n' + text + "\nアプリ→" + server_ + '/' + appPrefix_;
}

void MyTweet::postPicture(const std::string& message, const platform::Bitmap& picture) {
    switch (route()) {
    case Route::IOS:
        tweetANEiOS_.tweet_img(message, picture);
        break;
    case Route::Android:
        tweetANE_.tweet_img(message, picture);
        break;
    case Route::Web:
        // The web page gets only the text, so the picture is dropped; a movie address survives,
        // since the caller has already put it into the message.
        postOnWeb(message);
        break;
    }
}

void MyTweet::postOnWeb(const std::string& message) {
    toolkit::MyUtil::webOpen(system_,
                             platform::withQuery(server_ + "/api_v1/tw_common.php", {{"in_msg", message}}));
}

} // namespace outreach
