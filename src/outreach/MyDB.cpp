/*
 * Sends the install report and gives it three seconds: whichever comes first, the answer or the
 * timer, ends the other.
 */
#include "outreach/MyDB.h"

#include "platform/Url.h"
#include "save/MySqlLite.h"

namespace outreach {
namespace {

constexpr double TIMEOUT_MILLIS = 3000;

} // namespace

void MyDB::_install(const std::string& domain, const std::string& appPrefix, save::MySqlLite& so, int os) {
    // The running timer doubles as the mark that a report is under way.
    if (timeout_.active())
        return;
    const auto url = platform::withQuery("http://" + domain + "/install/" + platform::percentEncode(appPrefix) +
                                             "_install.php",
                                         {{"ram", platform_.random().between(1, 99999)}, {"os", os}});
    timeout_ = platform_.loop().after(TIMEOUT_MILLIS, [this] { request_.reset(); });
    // `so` is captured by reference and must outlive the request.
    request_ = platform_.web().get(url, [this, &so](const platform::WebResponse& response) {
        // Stopped for a failed answer too, so that another report can be sent without waiting out
        // the time.
        timeout_.reset();
        if (!response.ok())
            return;
        so.data["install"] = 1;
        so.flush();
    });
}

} // namespace outreach
