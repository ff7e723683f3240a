/*
 * Finds nodes by path or text and plays on them with one finger. A path goes through matches,
 * which lists candidates from front to back; touchPoint then searches a candidate's exposed area
 * for a point that the stage's own hit test gives to it. Presses, moves and releases go to the
 * platform as pointer input, and finger_ keeps the last point so that a release lands there.
 * Waiting runs frames until a condition holds. Most failures end in fail, which adds the texts on
 * the screen to the message.
 */
#include "driver/Driver.h"

#include "display/TextField.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace driver {

using display::Clip;
using display::Rect;
using display::TextField;
using Action = platform::PointerInput::Action;

namespace {

/// Long enough for a callback that the game queues on a 1 ms timer, and for one that this queues in turn.
constexpr double SETTLE_MILLIS = 2;
/// A node is probed for a touchable point on a grid of this many steps to each side of its middle.
constexpr int PROBE_STEPS = 8;

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Breaks vanish without a blank in their place, so "New\nGame" becomes "NewGame". Both sides of a
// comparison must pass through here.
std::string unbroken(std::string_view text) {
    std::string line(text);
    std::erase(line, '\n');
    return line;
}

/// Visits everything below a node, from back to front.
void forEachBelow(const Node& node, const std::function<void(Node&)>& visit) {
    if (const Clip* clip = node.asClip()) {
        for (const auto& child : clip->children()) {
            visit(*child);
            forEachBelow(*child, visit);
        }
    }
}

bool answersTo(const Node& node, std::string_view name) {
    return node.name() == name || (node.asClip() && node.asClip()->className() == name);
}

/// The path of a node, with the name of its clip where that says more.
std::string label(const Node& node) {
    const Clip* clip = node.asClip();
    const bool classHelps = clip && !clip->className().empty() && clip->className() != node.name();
    return inQuotes(node.path()) + (classHelps ? " (" + clip->className() + ")" : "");
}

bool isWithin(const Node& node, const Node& container) {
    return &node == &container || node.isInside(container);
}

// Climbs to the root, since a transparent parent hides an opaque child and whatever lies in a mask
// is not drawn itself.
bool isOpaqueAtAll(const Node& node) {
    return node.alpha() > 0 && !node.isMask() && (!node.parent() || isOpaqueAtAll(*node.parent()));
}

/// What is left of a node's bounds by the screen's edges and the masks above it.
Rect exposedBounds(const Node& node, const Rect& screen) {
    // Starts at the node itself, whose own mask cuts it too. The result is a rectangle even where
    // a mask has another shape, so a point inside it still has to pass the hit test.
    Rect bounds = node.globalBounds().intersection(screen);
    for (const Node* above = &node; above; above = above->parent())
        if (above->mask())
            bounds =
                bounds.intersection(above->mask()->boundsUnder(above->globalMatrix() * above->maskMatrix()));
    return bounds;
}

/// The outermost container that takes the touches meant for a node; the node itself if none does.
const Node& touchOwner(const Node& node) {
    // A drawing hands its touches to its parent, and a parent that keeps touches from its children
    // takes them itself. For a drawing in clip A in a button B that does so, the owner moves from
    // the drawing to A and then to B. The climb goes on to the root, so the outermost such parent
    // wins.
    const Node* owner = &node;
    for (const Node* inner = &node; inner->parent(); inner = inner->parent())
        if (!inner->parent()->touchChildren() || (inner == owner && inner->isDrawing()))
            owner = inner->parent();
    return *owner;
}

} // namespace

// Takes one step of the path at a time and replaces the nodes found so far with those below them
// that answer to the step. Hidden nodes stay in unless the step has an ordinal, which lets a
// failed tap explain what hides them.
std::vector<Node*> Driver::matches(std::string_view path) const {
    std::vector<Node*> found{&stage_.root()};
    // The limit is inclusive, so an empty path or a trailing dot yields one empty step, which
    // matches nothing.
    for (std::size_t start = 0; start <= path.size();) {
        const std::string_view step = path.substr(start, path.find('.', start) - start);
        const std::string_view name = step.substr(0, step.find('#'));
        start += step.size() + 1;

        std::vector<Node*> below;
        for (const Node* parent : found) {
            forEachBelow(*parent, [&](Node& node) {
                // When matching parents are nested, both lead to the same node. Listing it once
                // keeps the ordinals right.
                if (!name.empty() && answersTo(node, name) && std::ranges::find(below, &node) == below.end())
                    below.push_back(&node);
            });
        }
        if (name != step) {
            std::size_t ordinal = 0;
            // If no number follows the #, ordinal stays 0 and the step finds nothing.
            std::from_chars(step.data() + name.size() + 1, step.data() + step.size(), ordinal);
            // Hidden nodes go before counting: with three rows of which the first is hidden,
            // "row#2" is the third.
            std::erase_if(below, [&](const Node* node) { return !shows(*node); });
            below = ordinal >= 1 && ordinal <= below.size() ? std::vector{below[ordinal - 1]}
                                                            : std::vector<Node*>();
        }
        found = std::move(below);
    }
    // Must come after the ordinals, which count from the back. Callers rely on the frontmost node
    // being first.
    std::ranges::reverse(found);
    return found;
}

Node* Driver::find(std::string_view path) const {
    const auto nodes = matches(path);
    const auto shown = std::ranges::find_if(nodes, [&](const Node* node) { return shows(*node); });
    return shown != nodes.end() ? *shown : nodes.empty() ? nullptr : nodes.front();
}

Node& Driver::node(std::string_view path) const {
    if (Node* found = find(path))
        return *found;
    fail("nothing on the stage is called " + inQuotes(path));
}

// find prefers a node that shows, so this is false only if none of the matches does.
bool Driver::shows(std::string_view path) const {
    const Node* found = find(path);
    return found && shows(*found);
}

// Does not ask what is drawn on top: a covered node shows, though canTap may deny it.
bool Driver::shows(const Node& node) const {
    return stage_.contains(node) && node.isShown() && isOpaqueAtAll(node) &&
           !exposedBounds(node, stage_.visibleArea()).empty();
}

bool Driver::canTap(std::string_view path) const {
    return std::ranges::any_of(matches(path), [&](const Node* node) { return canTap(*node); });
}

// The pointers own nothing. Use them before more frames run, as the game may remove the fields.
std::vector<const TextField*> Driver::shownFields() const {
    std::vector<const TextField*> fields;
    forEachBelow(stage_.root(), [&](const Node& node) {
        if (const auto* field = dynamic_cast<const TextField*>(&node);
            field && shows(node) && !field->text().empty())
            fields.push_back(field);
    });
    return fields;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> all;
    for (const TextField* field : shownFields())
        all.push_back(field->text());
    return all;
}

bool Driver::showsText(std::string_view text) const {
    return std::ranges::any_of(texts(), [wanted = unbroken(text)](const std::string& shown) {
        return unbroken(shown).find(wanted) != std::string::npos;
    });
}

std::string Driver::describe() const {
    std::string lines;
    for (const auto& child : stage_.root().children())
        describe(*child, 0, lines);
    return lines;
}

// A node that is not shown takes everything below it out of the listing. The test is isShown
// alone, without the opacity and screen bounds that shows adds.
void Driver::describe(const Node& node, int depth, std::string& lines) const {
    if (!node.isShown())
        return;
    const Clip* clip = node.asClip();
    std::string line = node.name();
    if (clip && !node.isDrawing() && !clip->className().empty() && clip->className() != line)
        line += (line.empty() ? "(" : " (") + clip->className() + ")";
    // A frame number alone does not earn a nameless clip a line.
    if (clip && !line.empty() && clip->totalFrames() > 1)
        line += " frame " + std::to_string(clip->currentFrame());
    if (const auto* field = dynamic_cast<const TextField*>(&node); field && !field->text().empty())
        line += (line.empty() ? "" : " ") + inQuotes(unbroken(field->text()));
    if (node.hasPointerListeners())
        line += line.empty() ? "[touch]" : " [touch]";

    // Depth grows only when a line is written, so the children of a nameless node move up into its
    // place. At depth 1 the line gets two blanks and the children are listed at depth 2.
    if (!line.empty())
        lines += std::string(2 * depth++, ' ') + line + '\n';
    if (clip)
        for (const auto& child : clip->children())
            describe(*child, depth, lines);
}

// Checks before the first frame, so a condition that already holds costs none and gives 0. A
// patience of 3 allows three frames and four checks. It must not be negative, since the count
// would never meet it.
int Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, int patience) {
    int waited = 0;
    for (; !condition(); ++waited) {
        if (waited == patience)
            fail("waited " + std::to_string(patience) + " frames in vain for " + std::string(what));
        frames();
    }
    return waited;
}

int Driver::waitFor(std::string_view path, int patience) {
    return waitUntil([&] { return shows(path); }, inQuotes(path), patience);
}

int Driver::waitForText(std::string_view text, int patience) {
    return waitUntil([&] { return showsText(text); }, "the text " + inQuotes(text), patience);
}

int Driver::waitUntilGone(std::string_view path, int patience) {
    return waitUntil([&] { return !shows(path); }, inQuotes(path) + " to go", patience);
}

// Has its own loop instead of waitUntil so that running out of patience ends in pointOn, whose
// message tells what is in the way.
int Driver::waitUntilTappable(std::string_view path, int patience) {
    int waited = 0;
    for (; waited < patience && !canTap(path); ++waited)
        frames();
    pointOn(path); // Fails with the reason.
    return waited;
}

// A hit on anything within the touch owner counts, so a label in a button is reached through the
// button's other parts too.
bool Driver::reaches(Point point, const Node& node) const {
    const Node* target = stage_.targetAt(point);
    return target && isWithin(*target, touchOwner(node)) && !stage_.overlayAt(point);
}

// Opacity is not tested, so a transparent node that takes touches has a point although shows is
// false for it.
std::optional<Point> Driver::touchPoint(const Node& node) const {
    const Rect area = exposedBounds(node, stage_.visibleArea());
    if (!stage_.contains(node) || !node.isShown() || area.empty())
        return std::nullopt;

    const Point middle = area.centre();
    // With 8 steps to each side the area is cut into 17. If it is 34 wide a step is 2, and the
    // outermost probe lies 16 from the middle, still inside the edge at 17.
    const Point step{area.width / (2 * PROBE_STEPS + 1), area.height / (2 * PROBE_STEPS + 1)};
    for (int ring = 0; ring <= PROBE_STEPS; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring visit each column, the rows between only its two
            // ends. Ring 0 counts as a top row and so steps by 1; a step of 2 * ring would be 0
            // and never end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point{middle.x + column * step.x, middle.y + row * step.y};
                if (reaches(point, node))
                    return point;
            }
        }
    }
    return std::nullopt;
}

// Gives the first reason that applies, so the order matters: a hidden parent is named before any
// question of position or cover. Cover is judged at the centre only, while touchPoint has tried
// the whole grid.
std::string Driver::whyUntouchable(const Node& node) const {
    if (!stage_.contains(node))
        return "it is not on the stage";
    for (const Node* above = &node; above; above = above->parent()) {
        const std::string who = above == &node ? "it" : label(*above);
        if (!above->visible())
            return who + " is hidden";
        if (!above->inFrame())
            return who + " is left out of its parent's current frame";
    }
    const Rect area = exposedBounds(node, stage_.visibleArea());
    if (area.empty())
        return node.globalBounds().empty() ? "it has no size" : "it lies off the screen or outside a mask";
    if (stage_.overlayAt(area.centre()))
        return "it is covered by an overlay";
    const Node* target = stage_.targetAt(area.centre());
    // A target that contains the node means that nothing in front took the touch; it fell through
    // to a parent. Past this line target cannot be null.
    if (!target || node.isInside(*target))
        return "touches pass through it" + (target ? " to " + label(*target) : "");
    return "it is covered by " + label(*target);
}

Point Driver::pointOn(const Node& node) const {
    if (const auto point = touchPoint(node))
        return *point;
    fail("cannot touch " + label(node) + ": " + whyUntouchable(node));
}

// Takes the first match that can be touched. If there is none, the last line throws: through node
// when nothing matches, otherwise with the reason for the node that find prefers.
Point Driver::pointOn(std::string_view path) const {
    for (const Node* candidate : matches(path))
        if (const auto point = touchPoint(*candidate))
            return *point;
    return pointOn(node(path));
}

void Driver::tapText(std::string_view text) {
    const std::string wanted = unbroken(text);
    auto fields = shownFields();
    std::erase_if(fields,
                  [&](const TextField* field) { return unbroken(field->text()).find(wanted) == wanted.npos; });
    if (fields.empty())
        fail("no text reads " + inQuotes(text));
    std::ranges::reverse(fields);
    // Exact labels move to the front and each group stays in front-to-back order, so "Play" is
    // tried before a "Play again" drawn over it.
    std::ranges::stable_partition(fields,
                                  [&](const TextField* field) { return unbroken(field->text()) == wanted; });

    for (const TextField* field : fields) {
        if (const auto point = touchPoint(*field))
            return tapAt(*point);
        // A label that takes no touches hands them to the button that it is written on.
        const Point middle = exposedBounds(*field, stage_.visibleArea()).centre();
        // The parent is never null, as shownFields lists only nodes below the root.
        if (!field->touchEnabled() && reaches(middle, *field->parent()))
            return tapAt(middle);
    }
    fail("cannot touch the text " + inQuotes(text) + ": " + whyUntouchable(*fields.front()));
}

void Driver::tapAt(Point point) {
    pressAt(point);
    release();
}

void Driver::pressAt(Point point) {
    send(Action::Press, point);
}

void Driver::moveTo(Point point) {
    send(Action::Move, point);
}

void Driver::release() {
    send(Action::Release, finger_);
}

// The moves bypass send, whose pause would add time to each; here one frame follows each move.
// Over 6 frames a distance of 60 goes in tens, and the last share is exactly 1, so the release
// falls on the end point. With a count of 0 it is a tap at the start.
void Driver::dragFrom(Point start, Point distance, int frameCount) {
    pressAt(start);
    for (int frame = 1; frame <= frameCount; ++frame) {
        const double share = static_cast<double>(frame) / frameCount;
        finger_ = {start.x + distance.x * share, start.y + distance.y * share};
        platform_.pointer(Action::Move, stage_.view().map(finger_));
        frames();
    }
    release();
}

// Points are in stage units and the view maps them to the platform's. The pause afterwards lets
// queued callbacks run before the caller looks at the result.
void Driver::send(Action action, Point point) {
    finger_ = point;
    platform_.pointer(action, stage_.view().map(point));
    millis(SETTLE_MILLIS);
}

void Driver::saveScreenshot(const platform::Path& pngFile) {
    if (!platform_.files().write(pngFile, platform_.graphics().encodePng(screenshot())))
        throw Failure("cannot write " + pngFile.string());
}

void Driver::fail(const std::string& why) const {
    std::string message = why;
    // Only the first text gets this lead-in, as the exchange leaves a comma for the rest. With no
    // texts the message stays as it was.
    const char* separator = "; the screen reads ";
    for (const std::string& text : texts())
        message += std::exchange(separator, ", ") + inQuotes(unbroken(text));
    throw Failure(message);
}

} // namespace driver
