/*
 * Turns written frame names and keyframes into poses that can be asked for by frame number.
 * `Timeline` resolves words to frame numbers, and the `Animation` constructor uses it, with
 * `setPoseProperty`, to build a list of keys in rising order of frame. `poseAt` then finds the
 * keys on either side of a frame and blends them through the later key's easing. Both the search
 * and the division there rely on that order.
 */
#include "display/Timeline.h"

#include "display/Error.h"
#include "display/Words.h"

#include <cmath>
#include <numbers>

namespace display {

namespace {

double linear(double t) {
    return t;
}

// Dips below 0 before it rises to 1: at t = 0.5 it gives 0.25 × (1.35 − 1.7) = −0.0875.
double windUp(double t) {
    constexpr double OVERSHOOT = 1.7;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three ever smaller parabolas.
double bounce(double t) {
    // Stretches t to 0…2.75, where the arcs meet at the value 1: at time 1, for example, both the
    // first and the second arc give 1.
    const double time = t * 2.75;
    const auto arc = [time](double top, double height) { return (time - top) * (time - top) + height; };
    return time < 1     ? arc(0, 0)
           : time < 2   ? arc(1.5, 0.75)
           : time < 2.5 ? arc(2.25, 0.9375)
                        : arc(2.625, 0.984375);
}

// Each easing turns the share of time passed into the share of the way covered. "back" and
// "elastic" pass 1 on the way, and "step" stays at 0, so the pose jumps when the next key's frame
// comes.
constexpr std::pair<std::string_view, double (*)(double)> EASINGS[] = {
    {"linear", linear},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {"inout", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
    {"back", [](double t) { return 1 - windUp(1 - t); }},
    {"windup", windUp},
    {"bounce", bounce},
    {"elastic", [](double t) { return 1 - std::exp2(-8 * t) * std::cos(t * 5.5 * std::numbers::pi); }},
    {"step", [](double) { return 0.0; }},
};

// Serves both the parser and `blend`, so a property added here can be set and is animated too.
constexpr std::pair<std::string_view, double Pose::*> NUMBER_PROPERTIES[] = {
    {"x", &Pose::x},       {"y", &Pose::y},         {"sx", &Pose::scaleX},       {"sy", &Pose::scaleY},
    {"skew", &Pose::skew}, {"alpha", &Pose::alpha}, {"rotate", &Pose::rotation},
};

// Numbers follow `t` even outside 0 to 1, which lets easings overshoot. Rotation is blended as a
// plain number: from 350 to 10 it turns back through 180.
Pose blend(const Pose& from, const Pose& to, double t) {
    Pose pose;
    for (const auto& [name, field] : NUMBER_PROPERTIES)
        pose.*field = std::lerp(from.*field, to.*field, t);
    // Colour does not overshoot, since multipliers and offsets would leave their ranges.
    const auto share = static_cast<float>(std::clamp(t, 0.0, 1.0));
    for (int i = 0; i < 3; ++i) {
        pose.color.multiplier[i] = std::lerp(from.color.multiplier[i], to.color.multiplier[i], share);
        pose.color.offset[i] = std::lerp(from.color.offset[i], to.color.offset[i], share);
    }
    return pose;
}

} // namespace

// If a label occurs twice, the first one counts.
std::optional<int> Timeline::findLabel(std::string_view label) const {
    for (const auto& [name, frame] : labels)
        if (name == label)
            return frame;
    return std::nullopt;
}

// Labels are tried first, so one called "12" or "last" hides the number or the keyword. The result
// is not checked against `frames`: with 20 frames, "last+1" gives 21.
int Timeline::frameOf(std::string_view word) const {
    if (const auto frame = findLabel(word))
        return *frame;
    if (const auto frame = parseInteger(word))
        return *frame;
    if (word == "last")
        return frames;
    // Splits at the last plus and resolves the rest the same way, so offsets can be chained: with
    // "open" at 10, "open+2+3" gives 15.
    if (const std::size_t plus = word.rfind('+'); plus != std::string_view::npos)
        if (const auto offset = parseInteger(word.substr(plus + 1)))
            return frameOf(word.substr(0, plus)) + *offset;
    throw Error("no label " + inQuotes(word));
}

std::vector<bool> Timeline::framesOf(std::string_view list) const {
    std::vector<bool> chosen(frames + 1);
    for (const std::string_view range : splitWords(list, ", ")) {
        // A label that itself contains a dash, such as "fade-in", is taken whole and not read as a
        // range.
        const std::size_t dash = findLabel(range) ? std::string_view::npos : range.find('-');
        const int first = frameOf(range.substr(0, dash));
        // "5" is a range of one frame, "4-6" has both ends, and "open-" runs to the last frame.
        const int last = dash == std::string_view::npos ? first
                         : dash + 1 == range.size()     ? frames
                                                        : frameOf(range.substr(dash + 1));
        // Must come before the fill, which would otherwise write outside `chosen`.
        if (first < 1 || last < first || last > frames)
            throw Error("frame " + inQuotes(range) + " is outside 1 to " + std::to_string(frames));
        std::fill(chosen.begin() + first, chosen.begin() + last + 1, true);
    }
    return chosen;
}

bool setPoseProperty(Pose& pose, std::string_view name, std::string_view value) {
    if (name == "scale") {
        pose.scaleX = pose.scaleY = requireNumber(value);
        return true;
    }
    // "bright" and "tint" each replace the whole colour transform, so the later of the two wins.
    if (name == "bright") {
        pose.color = ColorTransform::brightness(requireNumber(value));
        return true;
    }
    if (name == "tint") {
        const std::size_t colon = value.find(':');
        // An amount left out means 1, which covers the drawing's own colour entirely.
        const double amount = colon == std::string_view::npos ? 1 : requireNumber(value.substr(colon + 1));
        pose.color = ColorTransform::tint(requireColor(value.substr(0, colon)), amount);
        return true;
    }
    for (const auto& [known, field] : NUMBER_PROPERTIES) {
        if (known == name) {
            pose.*field = requireNumber(value);
            return true;
        }
    }
    return false;
}

Animation::Animation(std::string_view keys, const Pose& base, const Timeline& timeline) {
    for (const std::string_view text : splitWords(keys, ";")) {
        const auto words = splitWords(text);
        // Each key starts from the pose of the one before, so a property holds its value until a
        // key changes it. The easing does not carry over: it is linear unless the key names
        // another.
        Key key{timeline.frameOf(words.front()), linear, keys_.empty() ? base : keys_.back().pose, {}};
        // Two keys on one frame are refused as well, because `poseAt` divides by the distance
        // between neighbours.
        if (!keys_.empty() && key.frame <= keys_.back().frame)
            throw Error("key " + inQuotes(text) + " does not come after the one before");
        if (timeline.frames == 1 && key.frame > 1)
            throw Error("key " + inQuotes(text) + " is on a timeline of one frame: give the clip \"frames\"");

        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            const std::size_t equals = word->find('=');
            const std::string_view name = word->substr(0, equals);
            const auto* easing =
                std::ranges::find(EASINGS, *word, [](const auto& entry) { return entry.first; });
            if (easing != std::end(EASINGS))
                key.easing = easing->second;
            else if (equals != std::string_view::npos && name == "frame")
                key.heldFrame = word->substr(equals + 1);
            else if (equals == std::string_view::npos ||
                     !setPoseProperty(key.pose, name, word->substr(equals + 1)))
                throw Error("key " + inQuotes(text) + ": " + inQuotes(*word) + " is no easing or property");
        }
        keys_.push_back(std::move(key));
    }
}

void Animation::delay(int frames) {
    for (Key& key : keys_)
        key.frame += frames;
}

// Needs at least one key, so check `empty()` first. Before the first key its pose applies, and
// after the last key the last pose stays.
Pose Animation::poseAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    if (next == keys_.begin())
        return next->pose;
    const Key& before = *std::prev(next);
    if (next == keys_.end() || before.frame == frame)
        return before.pose;
    // With keys at 10 and 20, frame 15 gives t = 0.5. If the later key says "in", that becomes
    // 0.25, and an x going from 0 to 40 stands at 10.
    const double t = static_cast<double>(frame - before.frame) / (next->frame - before.frame);
    return blend(before.pose, next->pose, next->easing(t));
}

// The latest key up to `frame` that names a held frame wins, and keys without one leave it in
// force. The pointer leads into `keys_`, so it must not outlive this animation.
const std::string* Animation::heldFrameAt(int frame) const {
    const std::string* held = nullptr;
    for (const Key& key : keys_)
        if (key.frame <= frame && !key.heldFrame.empty())
            held = &key.heldFrame;
    return held;
}

} // namespace display
