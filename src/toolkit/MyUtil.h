#pragma once

#include "display/Stage.h"
#include "display/TextField.h"
#include "platform/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Small routines for text, numbers and pictures. ShareLinks.h has the share text and the addresses.
namespace toolkit::MyUtil {

/// Drops spaces, CRs and LFs at both ends. Tabs and full-width spaces stay.
std::string trim(std::string_view str);
/// Replaces every occurrence, from left to right. An empty search text changes nothing.
std::string xReplace(std::string_view source, std::string_view find, std::string_view replacement);
/// The pieces between separators. An empty separator gives the whole text as one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// ASCII digits in their full-width form.
std::string Han2Zen(std::string_view str);

/// From `nMin` to `nMax`, both included.
inline int xGetRandom(platform::Random& random, int nMin, int nMax) {
    return random.between(nMin, nMax);
}

/// 1234567 as "1,234,567".
std::string numberFormat(std::int64_t n);
/// 123456789 as "1億2345万6789".
std::string numberFormatJP(std::int64_t n);
/// The whole part padded with zeros (25 at most), or cut from the left, to exactly `keta` digits.
std::string formatZero(double n, int keta);
/// The shortest decimal text that reads back as `n`, without an exponent.
std::string numberText(double n);
/// Hours, minutes and seconds, each of at least two digits.
std::array<std::string, 3> secToArray(std::int64_t seconds);

/// The pieces of the field's text up to the first empty one, from index `pos` on. With `pos` 0, all pieces.
std::vector<std::string> textFieldToArray(const display::TextField& field, std::string_view kugiri,
                                          int pos = 1);
/// Likewise for each line up to the first empty one: rows from index `pos1`, their pieces from `pos2`.
std::vector<std::vector<std::string>>
textFieldToArrayArray(const display::TextField& field, std::string_view kugiri, int pos1 = 1, int pos2 = 1);

/// True on a device whose language is Japanese.
bool checkJP(const platform::DeviceInfo& device);

/// Where the object's origin lies on the stage.
inline display::Point getGlobalPoint(const display::Node& obj) {
    return obj.localToGlobal({});
}

/// From −1 (black) through 0 (unchanged) to 1 (white).
inline void meidoChange(display::Node& obj, double lightness) {
    obj.setColorTransform(display::ColorTransform::brightness(lightness));
}

platform::Bitmap createReSizeBitmapData(const platform::Bitmap& bitmap, double scale);
/// The part `area` of a node, drawn on black.
platform::Bitmap movieClipToBitmapData(display::Stage& stage, const display::Node& node,
                                       const display::Rect& area, double scale);

} // namespace toolkit::MyUtil
