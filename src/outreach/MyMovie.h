#pragma once

#include "platform/Platform.h"

#include <string>

namespace outreach {

/// Asks the maker's server for the address of the game's video.
class MyMovie {
public:
    explicit MyMovie(platform::Platform& platform) : platform_(platform) {}
    MyMovie(const MyMovie&) = delete;
    MyMovie& operator=(const MyMovie&) = delete;

    void _get_movie_url(const std::string& domain, int appID);

    /// Empty until an answer has come.
    std::string movie_url;

private:
    platform::Platform& platform_;
    platform::Connection request_;
};

} // namespace outreach
