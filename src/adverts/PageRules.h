#pragma once

#include "adverts/Context.h"
#include "platform/Web.h"

#include <string>
#include <string_view>

namespace adverts {

/// Whether a finished page is what was asked for, and not a server's "not found" page. Words that give those
/// away count from the byte `from` on.
bool isGoodTitle(std::string_view title, std::size_t from = 0);

/// The address with a random key added, so that no cache answers for the server.
std::string withCacheBreaker(const Context& context, const std::string& url);

/// Whether going to `target` means leaving the advert: the view still shows the page that was loaded as
/// `adUrl_ram`, and the target is not that page again.
bool leavesAdvert(const platform::WebView& view, const std::string& adUrl, const std::string& adUrl_ram,
                  const std::string& target);

/// Hands a remote page's link to the system if it leads to the web or to an app store. A page must not be able
/// to start just any app, so every other link is dropped, and the answer is false.
bool openOutside(const Context& context, const std::string& link);

} // namespace adverts
