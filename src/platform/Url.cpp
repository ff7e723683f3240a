/*
 * Escapes, parses and resolves web addresses as plain text, without any network access.
 * `urlScheme` and `origin` do the basic splitting, on which `urlHost`, `resolveUrl` and `canFetch`
 * build. Scheme and host come back in lower case, so callers can compare them directly, and an
 * empty string means that the part was not found.
 */
#include "platform/Url.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace platform {
namespace {

constexpr auto NONE = std::string_view::npos;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}

template <class Test>
std::string escapeUnless(std::string_view text, Test isPlain) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string escaped;
    // The byte must be unsigned, or the shift could give a negative index. Byte 0xE3 becomes
    // "%E3".
    for (const unsigned char c : text) {
        if (isPlain(c))
            escaped += static_cast<char>(c);
        else
            escaped += {'%', DIGITS[c >> 4], DIGITS[c & 15]};
    }
    return escaped;
}

std::optional<std::string> decodeValue(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const auto digits = text.substr(i + 1, 2);
        unsigned byte = 0;
        // A cut-off escape such as "%4" fails on its length, and "%4x" fails because parsing stops
        // before the end.
        if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
            return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

/// The scheme and the authority of an address that has both.
std::string_view origin(std::string_view url) {
    // Lower-casing keeps the length, so the scheme's size also serves as an offset into the
    // original text.
    const auto schemeLength = urlScheme(url).size();
    if (schemeLength == 0 || url.substr(schemeLength, 3) != "://")
        return {};
    return url.substr(0, url.find_first_of("/?#", schemeLength + 3));
}

/// Works "." and ".." out of a path that starts with "/".
std::string withoutDots(std::string_view path) {
    std::vector<std::string_view> segments;
    // Start may equal the size, so a closing slash yields a last empty segment and survives:
    // "/a/b/" stays "/a/b/".
    for (std::size_t start = 1; start <= path.size();) {
        const auto end = std::min(path.find('/', start), path.size());
        const auto segment = path.substr(start, end - start);
        // A ".." with nothing left to remove is dropped, so "/../a" gives "/a". At the end of the
        // path a dot segment leaves an empty one instead: "/a/b/.." gives "/a/".
        if (segment == ".." && !segments.empty())
            segments.pop_back();
        if (segment != "." && segment != "..")
            segments.push_back(segment);
        else if (end == path.size())
            segments.emplace_back();
        start = end + 1;
    }
    std::string result;
    for (const auto segment : segments)
        result.append("/").append(segment);
    return result;
}

} // namespace

std::string percentEncode(std::string_view text) {
    return escapeUnless(text,
                        [](char c) { return isLetterOrDigit(c) || std::string_view("-._~").find(c) != NONE; });
}

// The name goes in unescaped, so it must already be fit for a query.
QueryKey::QueryKey(std::string_view name, std::string_view value)
    : text(std::string(name) + '=' + percentEncode(value)) {}

std::string withQuery(std::string address, std::initializer_list<QueryKey> keys) {
    for (const QueryKey& key : keys) {
        address += address.find('?') == NONE ? '?' : '&';
        address += key.text;
    }
    return address;
}

std::optional<std::map<std::string, std::string>> parseQuery(std::string_view text) {
    std::map<std::string, std::string> values;
    for (std::size_t start = 0; start < text.size();) {
        // Without another "&" the length is far too large, and `substr` cuts it to the rest of the
        // text.
        const auto pair = text.substr(start, text.find('&', start) - start);
        start += pair.size() + 1;
        if (pair.empty())
            continue;
        const auto equals = pair.find('=');
        // One pair without "=" rejects the whole query, whereas empty pairs, as in "a=1&&b=2", are
        // skipped. The first "=" splits, so "a=b=c" gives "a" the value "b=c".
        if (equals == NONE)
            return std::nullopt;
        const auto name = decodeValue(pair.substr(0, equals));
        const auto value = decodeValue(pair.substr(equals + 1));
        if (!name || !value)
            return std::nullopt;
        // If a name is repeated, its last value wins.
        values[*name] = *value;
    }
    return values;
}

std::string urlScheme(std::string_view url) {
    const auto end = std::ranges::find_if_not(
        url, [](char c) { return isLetterOrDigit(c) || c == '+' || c == '-' || c == '.'; });
    // The end test comes first because `front` needs a text that is not empty. In "a/b:c" the
    // search stops at the slash, so there is no scheme.
    if (end == url.end() || *end != ':' || !isLetter(url.front()))
        return {};
    return lowerCase({url.begin(), end});
}

std::string urlHost(std::string_view url) {
    auto host = origin(url);
    if (host.empty())
        return {};
    host.remove_prefix(host.find_last_of("/@") + 1);
    return lowerCase(host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':')));
}

std::string resolveUrl(std::string_view base, std::string_view link) {
    constexpr std::string_view BLANKS = " \t\r\n";
    link.remove_prefix(std::min(link.find_first_not_of(BLANKS), link.size()));
    link = link.substr(0, link.find_last_not_of(BLANKS) + 1);
    // Existing "%" signs stay as they are, so escapes already in the link are not escaped twice; a
    // space inside it becomes "%20".
    auto target =
        escapeUnless(link.substr(0, link.find('#')), [](unsigned char c) { return c > ' ' && c < 127; });
    base = base.substr(0, base.find('#'));

    if (target.empty())
        return std::string(base);
    if (!urlScheme(target).empty())
        return target;
    if (target.starts_with("//"))
        return urlScheme(base) + ':' + target;

    const std::string root(origin(base));
    std::string path(base.substr(0, base.find('?')).substr(root.size()));
    if (!path.starts_with('/'))
        path = "/";
    const auto query = std::min(target.find('?'), target.size());
    if (target.starts_with('/'))
        path = target.substr(0, query);
    else if (query > 0)
        path = path.substr(0, path.rfind('/') + 1) + target.substr(0, query);
    return root + withoutDots(path) + target.substr(query);
}

bool leadsNowhere(std::string_view url) {
    // The added dot makes the bare host "invalid" match too, but not "notinvalid". The second test
    // covers names written with a closing dot.
    const auto host = '.' + urlHost(url);
    return host.ends_with(".invalid") || host.ends_with(".invalid.");
}

bool canFetch(std::string_view url) {
    const auto scheme = urlScheme(url);
    return (scheme == "http" || scheme == "https") && !urlHost(url).empty() && !leadsNowhere(url);
}

} // namespace platform
