#pragma once

#include "platform/Platform.h"

#include <string>

namespace save {
class MySqlLite;
}

namespace outreach {

/// Tells the maker's server that the game was installed. Only an answer sets the save key `install`, so a
/// report that got none is sent again at the next launch.
class MyDB {
public:
    static constexpr int OS_IOS = 1;
    static constexpr int OS_OTHER = 2;

    explicit MyDB(platform::Platform& platform) : platform_(platform) {}
    MyDB(const MyDB&) = delete;
    MyDB& operator=(const MyDB&) = delete;

    /// Does nothing while a report is under way.
    void _install(const std::string& domain, const std::string& appPrefix, save::MySqlLite& so, int os);

private:
    platform::Platform& platform_;
    platform::Connection request_;
    platform::Connection timeout_;
};

} // namespace outreach
