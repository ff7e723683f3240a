#pragma once

#include "display/Stage.h"
#include "platform/headless/HeadlessPlatform.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

using display::Node;
using platform::Point;

/// A step that a player could not have taken. The message says why.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays as a player does: with a finger, through the screen's pointer input and the stage's hit testing, so
/// what is hidden or covered cannot be tapped. Every step that fails throws `Failure`.
///
/// A path is names joined by dots ("buttons.retryButton"). Each is a node's own name or the name of the clip
/// it was made from, and lies anywhere below the one before. Where several nodes match, the frontmost that can
/// be touched is meant; "row#2" asks for the second that shows, counting from the back. Points are in stage
/// units.
class Driver {
public:
    static constexpr int DEFAULT_PATIENCE = 24 * 30; ///< In frames.

    Driver(platform::HeadlessPlatform& platform, display::Stage& stage) : platform_(platform), stage_(stage) {}

    // Looking.

    /// The frontmost node of that path that shows; failing that a hidden one; null if there is none.
    Node* find(std::string_view path) const;
    /// As `find`, but there must be one.
    Node& node(std::string_view path) const;
    /// True if such a node is on the stage, visible, not transparent and not wholly off the screen.
    bool shows(std::string_view path) const;
    bool shows(const Node& node) const;
    bool canTap(std::string_view path) const;
    bool canTap(const Node& node) const { return touchPoint(node).has_value(); }
    /// The texts that show, from back to front, whether or not something is drawn over them.
    std::vector<std::string> texts() const;
    /// True if one of `texts` contains `text`. Line breaks are ignored.
    bool showsText(std::string_view text) const;
    /// The named nodes that show, one a line and indented, with their frames and texts.
    std::string describe() const;

    // Time.

    void frames(int count = 1) { platform_.runFrames(count); }
    void millis(double duration) { platform_.runMillis(duration); }
    /// Runs frames until the condition holds, and answers how many that took. `what` is for the failure.
    int waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                  int patience = DEFAULT_PATIENCE);
    int waitFor(std::string_view path, int patience = DEFAULT_PATIENCE);
    int waitForText(std::string_view text, int patience = DEFAULT_PATIENCE);
    int waitUntilGone(std::string_view path, int patience = DEFAULT_PATIENCE);
    int waitUntilTappable(std::string_view path, int patience = DEFAULT_PATIENCE);

    // Touching. After each input a moment passes in which the callbacks that it queued run; a tap takes no
    // frame unless one falls due in that moment.

    void tap(std::string_view path) { tapAt(pointOn(path)); }
    void tap(const Node& node) { tapAt(pointOn(node)); }
    /// Taps the label that reads `text`, or else one that contains it.
    void tapText(std::string_view text);
    void tapAt(Point point);

    void press(std::string_view path) { pressAt(pointOn(path)); }
    void press(const Node& node) { pressAt(pointOn(node)); }
    void pressAt(Point point);
    void moveTo(Point point);
    /// Lifts the finger where it is.
    void release();
    /// Presses, moves by `distance` evenly over `frameCount` frames, and releases.
    void drag(std::string_view path, Point distance, int frameCount = 6) {
        dragFrom(pointOn(path), distance, frameCount);
    }
    void dragFrom(Point start, Point distance, int frameCount = 6);

    /// A point where a touch reaches the node or something in it, as near its middle as can be.
    Point pointOn(const Node& node) const;
    Point pointOn(std::string_view path) const;

    // Pictures.

    platform::Bitmap screenshot() { return stage_.screenshot(); }
    void saveScreenshot(const platform::Path& pngFile);

private:
    std::vector<Node*> matches(std::string_view path) const;
    std::vector<const display::TextField*> shownFields() const;
    std::optional<Point> touchPoint(const Node& node) const;
    bool reaches(Point point, const Node& node) const;
    std::string whyUntouchable(const Node& node) const;
    void describe(const Node& node, int depth, std::string& lines) const;
    void send(platform::PointerInput::Action action, Point point);
    [[noreturn]] void fail(const std::string& why) const;

    platform::HeadlessPlatform& platform_;
    display::Stage& stage_;
    Point finger_;
};

} // namespace driver
