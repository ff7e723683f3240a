/*
 * Stateless helpers. The display routines act on a clip's direct children, or on the clips handed
 * to them, and the two time formats share `wholeMinutes` and differ in how they treat the seconds.
 */
#include "toolkit/KUtil.h"

#include "display/TextField.h"
#include "toolkit/MyUtil.h"

#include <algorithm>

namespace toolkit::KUtil {

namespace {

constexpr std::int64_t MILLIS_A_MINUTE = 60'000;

// Minutes don't roll over into hours: 6,000,000 ms gives "100".
std::string wholeMinutes(std::int64_t millis) {
    const std::int64_t minutes = millis / MILLIS_A_MINUTE;
    return std::string(minutes < 10 ? "0" : "") + std::to_string(minutes);
}

} // namespace

void showOnly(display::Clip& holder, display::NodePtr picture) {
    // `picture` is owned by the parameter, so it survives this even if it was already in `holder`.
    holder.removeChildren();
    holder.addChild(std::move(picture));
}

void moveDown(const display::Clip& clip, std::initializer_list<std::string_view> children, double distance) {
    for (const std::string_view name : children) {
        display::Node& child = clip.node(name);
        child.setY(child.y() + distance);
    }
}

void mcAnimAllStop(const display::Clip& clip) {
    for (const auto& child : clip.children())
        if (display::Clip* childClip = child->asClip())
            childClip->stop();
}

void mcSelfMouseEnaChildFalse(std::initializer_list<display::Clip*> clips) {
    for (display::Clip* clip : clips) {
        clip->setTouchEnabled(false);
        clip->setTouchChildren(false);
    }
}

void mcExceptAllMouseEnaChildFalse(const display::Clip& clip,
                                   std::initializer_list<const display::Clip*> except) {
    for (const auto& child : clip.children()) {
        display::Clip* childClip = child->asClip();
        // An excepted clip fails this test and is left as it is, as are children that are neither
        // clips nor text fields.
        if (childClip && std::ranges::find(except, childClip) == except.end())
            mcSelfMouseEnaChildFalse({childClip});
        else if (dynamic_cast<display::TextField*>(child.get()))
            child->setTouchEnabled(false);
    }
}

std::string _time_format_minutes(std::int64_t millis) {
    // A time that has run out reads as zero; a negative remainder would put a minus sign into the
    // text.
    millis = std::max<std::int64_t>(millis, 0);
    // Only seconds of 9 or less get a leading zero, so 9.5 seconds read "9.5".
    const double seconds = static_cast<double>(millis % MILLIS_A_MINUTE) / 1000;
    return wholeMinutes(millis) + "分" + (seconds > 9 ? "" : "0") + MyUtil::numberText(seconds) + "秒";
}

std::string _time_format_colon(std::int64_t millis) {
    millis = std::max<std::int64_t>(millis, 0);
    // Whole seconds, rounded down: 59,999 ms reads "00:59", and a countdown shows "00:00" through
    // its last second.
    const std::int64_t seconds = millis % MILLIS_A_MINUTE / 1000;
    return wholeMinutes(millis) + ":" + MyUtil::formatZero(static_cast<double>(seconds), 2);
}

} // namespace toolkit::KUtil
