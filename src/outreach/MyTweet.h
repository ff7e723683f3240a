#pragma once

#include "outreach/TweetANE.h"
#include "outreach/TweetANEiOS.h"

#include <string>

namespace outreach {

/// The game's one door to the maker's native share extensions: the advertising id, Android's job that ends the
/// app after a long absence, and posting, with a web page for devices that cannot post.
class MyTweet {
public:
    /// Cancels an exit job left over from an earlier run.
    MyTweet(platform::Platform& platform, const std::string& domain, std::string appName,
            const std::string& appPrefix);

    /// Empty if the device does not give it.
    std::string get_ad_id();

    /// On Android, quits the app after `msec` unless cancelled. Elsewhere both do nothing.
    void job_set(int msec);
    void job_cancel();

    void _send_for_image(const std::string& text, const platform::Bitmap& picture);
    void _send_for_image_movie(const std::string& text, const platform::Bitmap& picture,
                               const std::string& movieUrl);
    void _send_for_movie(const std::string& text, const std::string& movieUrl);

private:
    enum class Route { IOS, Android, Web };

    Route route();
    std::string message(const std::string& text) const;
    void postPicture(const std::string& message, const platform::Bitmap& picture);
    void postOnWeb(const std::string& message);

    platform::System& system_;
    std::string server_;
    std::string appName_;
    std::string appPrefix_;
    TweetANE tweetANE_;
    TweetANEiOS tweetANEiOS_;
};

} // namespace outreach
