/*
 * Keeps the list in memory and in the key-value store: a download replaces both, and the stored
 * text serves at construction.
 */
#include "adverts/AD_NG.h"

#include "platform/Platform.h"
#include "toolkit/MyUtil.h"
#include "toolkit/Settings.h"

namespace adverts {
namespace {

constexpr char STORE_KEY[] = "ng_ad_string";

std::vector<std::string> entriesOf(const std::string& text) {
    // Empty text must give an empty list, which Ad::onLocationChanging takes to mean that every
    // address stays inside.
    return text.empty() ? std::vector<std::string>() : toolkit::MyUtil::split(text, "\r\n");
}

} // namespace

AD_NG::AD_NG(const Context& context)
    : store_(context.platform.keyValues()), ngArray_(entriesOf(store_.get(STORE_KEY).value_or(""))),
      download_(context, context.settings.apiUrl("/api_v1/ad_ng_list.php"), [this](const std::string& text) {
          store(text);
          return true;
      }) {
    check_start();
}

void AD_NG::store(const std::string& text) {
    ngArray_ = entriesOf(text);
    if (store_.get(STORE_KEY) != text)
        store_.set(STORE_KEY, text);
}

} // namespace adverts
