#pragma once

#include "platform/Graphics.h"

#include <map>
#include <string>

namespace server {

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "text/html; charset=utf-8";
    std::string location; ///< For a redirect.
};

/// A sample answer for every path that the game asks for or opens. docs/server.md describes them.
class SampleSite {
public:
    using Query = std::map<std::string, std::string>;

    /// Draws the pages' pictures; `graphics` is not used afterwards.
    explicit SampleSite(platform::Graphics& graphics);

    /// Safe to call from any thread.
    Answer answer(const std::string& path, const Query& query) const;

private:
    std::map<std::string, Answer> fixed_;
};

} // namespace server
