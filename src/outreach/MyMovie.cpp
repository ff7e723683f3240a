/*
 * Fetches the address with a GET request and stores the whole response body in `movie_url`; a
 * failed answer leaves the earlier value as it was.
 */
#include "outreach/MyMovie.h"

#include "platform/Url.h"

namespace outreach {

void MyMovie::_get_movie_url(const std::string& domain, int appID) {
    const auto url = platform::withQuery("http://" + domain + "/api_v1/get_movie_urlstall.php",
                                         {{"ram", platform_.random().between(1, 99999)}, {"app_id", appID}});
    request_ = platform_.web().get(url, [this](const platform::WebResponse& response) {
        if (response.ok())
            movie_url = response.body;
    });
}

} // namespace outreach
