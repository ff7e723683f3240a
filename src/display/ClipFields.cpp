/*
 * Reads the keys of one clip or child and turns them into numbers, poses, text styles and SVG. The
 * readers take their values through get, which returns a filled-in copy and leaves the JSON as it
 * was, while has looks only for the key, whatever its value. Several use asList, so that a single
 * value can stand for a list of one.
 */
#include "display/ClipFields.h"

#include "display/Error.h"
#include "display/Words.h"

namespace display {

namespace {

// Null becomes the empty list, so callers need no separate case for a missing key.
Json asList(Json value) {
    return value.is_array()  ? std::move(value)
           : value.is_null() ? Json::array()
                             : Json::array({std::move(value)});
}

double numberOf(const Json& value) {
    return value.is_number() ? value.get<double>() : requireNumber(plainText(value));
}

Color colorOf(const Json& value) {
    return requireColor(plainText(value));
}

Align alignOf(const std::string& word, Align otherwise) {
    if (word.empty())
        return otherwise;
    if (word == "left" || word == "top")
        return Align::Start;
    if (word == "center" || word == "middle")
        return Align::Middle;
    if (word == "right" || word == "bottom")
        return Align::End;
    throw Error(inQuotes(word) + " is no alignment");
}

std::string attribute(std::string_view name, const std::string& value) {
    return " " + std::string(name) + "='" + value + "'";
}

std::string attribute(std::string_view name, double value) {
    return attribute(name, formatNumber(value));
}

} // namespace

Json ClipFields::get(const char* key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? Json() : scope_.fill(*found);
}

std::string ClipFields::text(const char* key, std::string_view separator) const {
    std::string joined;
    for (const Json& item : asList(get(key)))
        joined.append(joined.empty() ? "" : separator).append(plainText(item));
    return joined;
}

double ClipFields::number(const char* key, double otherwise) const {
    return has(key) ? numberOf(get(key)) : otherwise;
}

bool ClipFields::flag(const char* key) const {
    const Json value = get(key);
    // empty() is true for null and for empty lists and objects but false for any string, hence the
    // separate test for "".
    return !value.empty() && value != false && value != 0 && value != "";
}

std::vector<double> ClipFields::numbers(const char* key, std::size_t least, std::size_t most) const {
    std::vector<double> values;
    for (const Json& item : asList(get(key)))
        values.push_back(numberOf(item));
    if (values.size() < least || values.size() > most)
        throw Error(inQuotes(key) + " takes " + std::to_string(most) + " numbers, not " + get(key).dump());
    return values;
}

Rect ClipFields::rect(const char* key) const {
    const auto n = numbers(key, 4, 4);
    return {n[0], n[1], n[2], n[3]};
}

// The message quotes the object as pure ASCII, so that the cut at 80 characters cannot split a
// multi-byte one.
void ClipFields::allowOnly(std::initializer_list<std::string_view> lists) const {
    for (const auto& item : object_.items()) {
        // The blanks around the word keep "at" from matching inside "rotate". They also require
        // each list to begin and end with a blank, or its first and last words would not be found.
        const std::string word = " " + item.key() + " ";
        if (std::ranges::none_of(lists, [&](auto list) { return list.find(word) != std::string_view::npos; }))
            throw Error("the key " + inQuotes(item.key()) + " does not belong in " +
                        object_.dump(-1, ' ', true).substr(0, 80));
    }
}

Pose ClipFields::pose() const {
    Pose pose;
    if (has("at")) {
        const auto at = numbers("at", 2, 2);
        pose.x = at[0];
        pose.y = at[1];
    }
    if (has("scale")) {
        // One number serves both axes: 0.5 gives scaleX and scaleY 0.5, while [2, 3] gives 2 and
        // 3. The lower bound of 1 is what makes front and back valid.
        const auto scale = numbers("scale", 1, 2);
        pose.scaleX = scale.front();
        pose.scaleY = scale.back();
    }
    for (const char* key : {"rotate", "skew", "alpha", "tint", "bright"})
        if (const std::string value = text(key); !value.empty())
            setPoseProperty(pose, key, value);
    return pose;
}

ChildDefinition::Text ClipFields::textField() const {
    TextStyle style;
    if (has("box"))
        style.box = rect("box");
    const Align usual = has("box") ? Align::Start : Align::Middle;
    style.align = alignOf(text("align"), usual);
    style.verticalAlign = alignOf(text("valign"), usual);
    style.size = number("size", style.size);
    style.leading = number("leading", style.leading);
    style.spacing = number("spacing", style.spacing);
    style.wrap = flag("wrap");
    style.autoSize = flag("autoSize");
    style.fit = flag("fit");

    const Json colors = asList(get("color"));
    if (!colors.empty())
        style.color = colorOf(colors.front());
    if (colors.size() > 1)
        style.bottomColor = colorOf(colors.back());
    const Json outlines = asList(get("outline"));
    // Pairs of a colour and a number. at() throws when the last pair lacks its number, where []
    // would read past the end.
    for (std::size_t i = 0; i < outlines.size(); i += 2)
        style.outlines.push_back({colorOf(outlines.at(i)), numberOf(outlines.at(i + 1))});
    if (const Json shadow = asList(get("shadow")); !shadow.empty())
        style.shadow = {colorOf(shadow.at(0)), {numberOf(shadow.at(1)), numberOf(shadow.at(2))}};
    return {style, text(has("html") ? "html" : "text", "\n"), has("html")};
}

std::string ClipFields::panel() const {
    std::string svg;
    const Json fills = asList(get("fill"));
    // The stops are spread evenly from top to bottom: three fills get the offsets 0, 0.5 and 1. A
    // single fill must stay out of this branch, as the offset would divide by zero.
    if (fills.size() > 1) {
        svg = "<linearGradient id='fill' x1='0' y1='0' x2='0' y2='1'>";
        for (std::size_t i = 0; i < fills.size(); ++i)
            svg += "<stop" +
                   attribute("offset", static_cast<double>(i) / static_cast<double>(fills.size() - 1)) +
                   attribute("stop-color", plainText(fills[i])) + "/>";
        svg += "</linearGradient>";
    }
    if (has("rect")) {
        const Rect area = rect("rect");
        // Holds the radius to half the shorter side: 8 on a rectangle of 40 by 10 becomes 5.
        const double radius = std::min({number("radius", 0), area.width / 2, area.height / 2});
        svg += "<rect" + attribute("x", area.x) + attribute("y", area.y) + attribute("width", area.width) +
               attribute("height", area.height) + attribute("rx", radius);
    } else {
        // A missing "ellipse" reads as an empty list, so a panel with neither shape throws here.
        // Three numbers make a circle, as the last one then serves for both radii.
        const auto n = numbers("ellipse", 3, 4);
        svg += "<ellipse" + attribute("cx", n[0]) + attribute("cy", n[1]) + attribute("rx", n[2]) +
               attribute("ry", n.back());
    }
    const Json stroke = asList(get("stroke"));
    if (!stroke.empty())
        svg += attribute("stroke", plainText(stroke.at(0))) + attribute("stroke-width", numberOf(stroke.at(1)));
    // A shape with only a stroke stays hollow; with neither stroke nor fill it is black.
    const std::string unfilled = stroke.empty() ? "#000" : "none";
    const std::string fill = fills.empty() ? unfilled : fills.size() > 1 ? "url(#fill)" : plainText(fills[0]);
    return svg + attribute("fill", fill) + "/>";
}

} // namespace display
