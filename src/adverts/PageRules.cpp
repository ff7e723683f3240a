/*
 * Small rules without state of their own, shared by the code that loads advert pages: judging a
 * title, making an address unique and deciding which links go to the system.
 */
#include "adverts/PageRules.h"

#include "platform/Platform.h"
#include "platform/Url.h"
#include "toolkit/ShareLinks.h"

#include <algorithm>

namespace adverts {
namespace {

constexpr std::string_view FAILURE_WORDS[] = {"404", "Not", "ページが"};
constexpr std::string_view OUTSIDE_SCHEMES[] = {"http", "https", "market", "itms-apps"};

} // namespace

// An empty title fails. "Notes" fails with `from` 0 but passes with 1, because the match at byte 0
// is then skipped.
bool isGoodTitle(std::string_view title, std::size_t from) {
    return !title.empty() && std::ranges::none_of(FAILURE_WORDS, [&](std::string_view word) {
        return title.find(word, from) != std::string_view::npos;
    });
}

std::string withCacheBreaker(const Context& context, const std::string& url) {
    return platform::withQuery(url, {{"xram", context.platform.random().between(1, 1000)}});
}

bool leavesAdvert(const platform::WebView& view, const std::string& adUrl, const std::string& adUrl_ram,
                  const std::string& target) {
    return view.location() == adUrl_ram && target != adUrl_ram && target != adUrl;
}

bool openOutside(const Context& context, const std::string& link) {
    // The scheme must equal a listed one, so an unlisted scheme sends nothing to the system.
    if (std::ranges::count(OUTSIDE_SCHEMES, platform::urlScheme(link)) == 0)
        return false;
    toolkit::MyUtil::webOpen(context.platform.system(), link);
    return true;
}

} // namespace adverts
