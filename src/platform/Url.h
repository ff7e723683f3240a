#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The text as one value of an address: every byte but letters, digits and "-._~" is written as %XX.
std::string percentEncode(std::string_view text);

/// One key of a query, with its value already encoded.
struct QueryKey {
    QueryKey(std::string_view name, std::string_view value);
    QueryKey(std::string_view name, int value) : QueryKey(name, std::to_string(value)) {}

    std::string text;
};

/// The address with the keys added to its query, in the order given.
std::string withQuery(std::string address, std::initializer_list<QueryKey> keys);
/// Reads "name=value&name=value". Nothing if a piece has no "=" or holds a broken escape.
std::optional<std::map<std::string, std::string>> parseQuery(std::string_view text);

/// In lower case; empty for a relative address.
std::string urlScheme(std::string_view url);
/// In lower case, without user and port; empty if the address names none.
std::string urlHost(std::string_view url);
/// Where a link leads from the page at `base`, without its fragment.
std::string resolveUrl(std::string_view base, std::string_view link);

/// True for a host under the reserved ".invalid" domain, which by definition leads nowhere.
bool leadsNowhere(std::string_view url);
/// True for an http or https address that is worth a request.
bool canFetch(std::string_view url);

} // namespace platform
