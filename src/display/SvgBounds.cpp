/*
 * Computes the box around an SVG element tree by tracing the points of each outline through its
 * transforms and growing the result by the stroke's reach. `measure` recurses with a copy of the
 * inherited context; `Outline` collects the extent, and `Scanner` reads the numbers of paths and
 * transforms. Curves and arcs are sampled at points instead of solved. Along the way, each child
 * with an extent gets an entry in `extents`, and path data or transforms that can't be read throw.
 */
#include "display/SvgBounds.h"

#include "display/Error.h"
#include "display/Words.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace display {

namespace {

constexpr int CURVE_SAMPLES = 16;
// A full circle is sampled every 7.5 degrees from 0, so its four outermost points are among the
// samples.
constexpr int ARC_SAMPLES = 48;
constexpr double FULL_TURN = 2 * std::numbers::pi;

/// Reads the tightly packed numbers and letters of path data, point lists and transforms.
class Scanner {
public:
    explicit Scanner(std::string_view text) : whole_(text), rest_(text) {}

    bool done() { return peek() == '\0'; }
    bool atNumber() { return !done() && !std::isalpha(static_cast<unsigned char>(peek())); }

    char letter() {
        const char next = peek();
        if (next == '\0')
            fail();
        rest_.remove_prefix(1);
        return next;
    }

    double number() {
        // `from_chars` takes no leading plus. It stops at the first character that can't belong to
        // the number, so `10-20` reads as 10 and -20, and `1.5.5` as 1.5 and .5.
        if (peek() == '+')
            rest_.remove_prefix(1);
        double value = 0;
        const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (result.ec != std::errc() || !std::isfinite(value))
            fail();
        rest_.remove_prefix(result.ptr - rest_.data());
        return value;
    }

    // Braces evaluate in order, so x is read before y.
    Point point(Point origin = {}) { return {origin.x + number(), origin.y + number()}; }

    [[noreturn]] void fail() const {
        throw Error("cannot read " + inQuotes(whole_.substr(0, 60)) + " at " + inQuotes(rest_.substr(0, 20)));
    }

private:
    char peek() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return rest_.empty() ? '\0' : rest_.front();
    }

    std::string_view whole_;
    std::string_view rest_;
};

Matrix parseTransform(std::string_view text) {
    Matrix map;
    // Each call multiplies on the right, so the last one in the text is applied to a point first.
    for (const std::string_view call : splitWords(text, ")")) {
        const std::size_t open = call.find('(');
        const auto names = splitWords(call.substr(0, open), " ,");
        std::vector<double> n;
        for (Scanner numbers(call.substr(open + 1)); !numbers.done();)
            n.push_back(numbers.number());

        // An empty name matches no branch, so a call without numbers or with several words before
        // the bracket ends in the error below.
        const std::string_view name = names.size() == 1 && !n.empty() ? names[0] : "";
        if (name == "translate")
            map = map * Matrix::translation(n[0], n.size() > 1 ? n[1] : 0);
        else if (name == "scale")
            map = map * Matrix::scaling(n[0], n.back());
        else if (name == "rotate" && n.size() == 3)
            map = map * Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) *
                  Matrix::translation(-n[1], -n[2]);
        else if (name == "rotate")
            map = map * Matrix::rotation(n[0]);
        else if (name == "skewX" || name == "skewY")
            map = map * (name == "skewX" ? Matrix::skewing(n[0], 0) : Matrix::skewing(0, n[0]));
        else if (name == "matrix" && n.size() == 6)
            map = map * Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
        else
            throw Error("cannot read the transform " + inQuotes(text));
    }
    return map;
}

/// Gathers the extent of one shape's outline.
class Outline {
public:
    explicit Outline(const Matrix& map) : map_(map) {}

    Rect bounds(double margin) const {
        // With no point added, the starting extremes are still crossed, and the result is an empty
        // rectangle without margin.
        return low_.x > high_.x ? Rect{} : Rect::fromEdges(low_.x, low_.y, high_.x, high_.y).grown(margin);
    }

    void add(Point point) {
        const Point p = map_.map(point);
        low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
        high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
    }

    /// Part of the unit circle under `ellipse`.
    void addArc(const Matrix& ellipse, double from, double sweep) {
        for (int i = 0; i <= ARC_SAMPLES; ++i) {
            const double angle = from + sweep * i / ARC_SAMPLES;
            add(ellipse.map(Point{std::cos(angle), std::sin(angle)}));
        }
    }

    void addPath(std::string_view data) {
        Scanner in(data);
        Point pen;
        Point start;
        Point control; // The last curve's last control point, which a smooth curve mirrors.
        char command = '\0';
        while (!in.done()) {
            // Without a new letter the last command repeats, as in `L1 1 2 2`.
            if (!in.atNumber())
                command = in.letter();
            const Point origin = std::islower(static_cast<unsigned char>(command)) ? pen : Point{};
            const Point from = pen;
            // After a move or a line `control` equals `pen`, so the mirrored point is the pen
            // itself. With the pen at (10, 0) and the control at (8, 3) it is (12, -3).
            const Point mirrored{2 * pen.x - control.x, 2 * pen.y - control.y};
            switch (const int kind = std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                control = start = pen = in.point(origin);
                // Further pairs after a move are lines: `M0 0 5 0` draws from (0, 0) to (5, 0).
                command = command == 'M' ? 'L' : 'l';
                break;
            case 'L':
                control = pen = in.point(origin);
                break;
            case 'H':
                control = pen = {origin.x + in.number(), pen.y};
                break;
            case 'V':
                control = pen = {pen.x, origin.y + in.number()};
                break;
            case 'C':
            case 'S': {
                const Point first = kind == 'C' ? in.point(origin) : mirrored;
                control = in.point(origin);
                pen = in.point(origin);
                addCurve(from, first, control, pen);
                break;
            }
            case 'Q':
            case 'T':
                control = kind == 'Q' ? in.point(origin) : mirrored;
                pen = in.point(origin);
                // A quadratic curve equals a cubic whose inner control points lie two thirds of
                // the way from each end to its control: from 0 towards 6 gives 4.
                addCurve(from, between(from, control, 2.0 / 3), between(pen, control, 2.0 / 3), pen);
                break;
            case 'A':
                control = pen = addPathArc(in, from, origin);
                break;
            case 'Z':
                control = pen = start;
                // Numbers can't follow a close, so a missing letter now ends in `fail`.
                command = '\0';
                break;
            default:
                in.fail();
            }
            // `addCurve` leaves out both ends, and an arc that is only a straight line adds
            // nothing itself, so they rely on this.
            add(pen);
        }
    }

private:
    static Point between(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

    void addCurve(Point a, Point b, Point c, Point d) {
        for (int i = 1; i < CURVE_SAMPLES; ++i) {
            const double t = static_cast<double>(i) / CURVE_SAMPLES;
            const Point middle = between(b, c, t);
            add(between(between(between(a, b, t), middle, t), between(middle, between(c, d, t), t), t));
        }
    }

    /// Reads an arc's arguments and answers its end point.
    Point addPathArc(Scanner& in, Point from, Point origin) {
        const Point radii = in.point();
        const Matrix shape =
            Matrix::rotation(in.number()) * Matrix::scaling(std::abs(radii.x), std::abs(radii.y));
        // Flags are single characters, because path data may pack them: `0110 5` is the flags 0
        // and 1 and the point (10, 5).
        const bool large = in.letter() == '1';
        const bool clockwise = in.letter() == '1';
        const Point to = in.point(origin);
        // A zero radius leaves the shape without an inverse, and the arc counts as a straight line
        // to its end.
        const auto toCircle = shape.inverse();
        if (!toCircle || from == to)
            return to;

        // Where the ellipse is a circle, the centre lies on the perpendicular through the chord's middle.
        const Point a = toCircle->map(from);
        const Point b = toCircle->map(to);
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        // In circle space the radius is 1. A chord longer than 2 can't fit, so the circle grows: a
        // chord of 3 gives radius 1.5, with the centre at the chord's middle.
        const double radius = std::max(1.0, chord / 2);
        // The centre's distance from the middle, as a fraction of the chord: for a chord of 1.2
        // the distance is 0.8 and the fraction 2/3. The sign picks one of the two possible
        // centres.
        const double side =
            std::sqrt(radius * radius - chord * chord / 4) / chord * (large == clockwise ? -1 : 1);
        const Point centre{(a.x + b.x) / 2 - (b.y - a.y) * side, (a.y + b.y) / 2 + (b.x - a.x) * side};
        const double first = std::atan2(a.y - centre.y, a.x - centre.x);
        // The difference lies within one turn either way; adding two turns keeps it positive, so
        // `fmod` gives 0 up to a full turn. The other direction subtracts a turn.
        const double turn =
            std::fmod(std::atan2(b.y - centre.y, b.x - centre.x) - first + 2 * FULL_TURN, FULL_TURN);
        addArc(shape * Matrix{radius, 0, 0, radius, centre.x, centre.y}, first,
               clockwise ? turn : turn - FULL_TURN);
        return to;
    }

    static constexpr double FAR = std::numeric_limits<double>::max();
    Matrix map_;
    Point low_{FAR, FAR};
    Point high_{-FAR, -FAR};
};

/// What a shape inherits from the groups around it.
struct Context {
    Matrix map;
    double strokeWidth = 1;
    bool stroked = false;
    bool mitred = false;
};

void checkPaints(const XmlElement& element) {
    // Other values, such as `none` or a colour's name, go unchecked.
    for (const auto& [name, value] : element.attributes)
        if ((name == "fill" || name == "stroke" || name == "stop-color") &&
            (value.empty() || value.starts_with('#') || value.starts_with("rgba") || value == "transparent"))
            requireColor(value);
}

Rect measure(const XmlElement& element, Context context, std::vector<platform::SvgExtent>& extents) {
    const auto number = [&](std::string_view name, double otherwise = 0) {
        const std::string* value = element.find(name);
        return value ? requireNumber(*value) : otherwise;
    };
    checkPaints(element);
    if (const std::string* transform = element.find("transform"))
        context.map = context.map * parseTransform(*transform);
    if (const std::string* stroke = element.find("stroke"))
        context.stroked = *stroke != "none";
    if (const std::string* join = element.find("stroke-linejoin"))
        context.mitred = *join == "miter";
    context.strokeWidth = number("stroke-width", context.strokeWidth);

    Outline outline(context.map);
    const std::string& tag = element.tag;
    if (const std::string* data = element.find("d")) {
        outline.addPath(*data);
    } else if (const std::string* points = element.find("points")) {
        // Pairs after the move read as lines, which turns a point list into a path.
        outline.addPath("M" + *points);
    } else if (tag == "rect") {
        for (const double x : {0.0, number("width")})
            for (const double y : {0.0, number("height")})
                outline.add({number("x") + x, number("y") + y});
    } else if (tag == "circle" || tag == "ellipse") {
        const double r = number("r");
        outline.addArc({number("rx", r), 0, 0, number("ry", r), number("cx"), number("cy")}, 0, FULL_TURN);
    } else if (tag == "line") {
        outline.add({number("x1"), number("y1")});
        outline.add({number("x2"), number("y2")});
    }

    // A stroke reaches half its width to each side. A mitred corner gets 4 times that half, which
    // is SVG's default miter limit: width 3 gives 1.5 or 6.
    const double reach = context.stroked ? context.strokeWidth * (context.mitred ? 2 : 0.5) : 0;
    Rect bounds = outline.bounds(reach * context.map.largestScale());
    for (const XmlElement& child : element.children) {
        // The entry goes in before the recursion, so that parents precede their children. It is
        // found again by index, since the vector may reallocate meanwhile.
        const std::size_t place = extents.size();
        extents.push_back({child.begin, child.end});
        const Rect own = measure(child, context, extents);
        extents[place].bounds = {static_cast<float>(own.x), static_cast<float>(own.y),
                                 static_cast<float>(own.width), static_cast<float>(own.height)};
        // Drops the child's entry and whatever was added after it.
        if (own.empty())
            extents.resize(place);
        bounds = bounds.united(own);
    }
    return bounds;
}

} // namespace

// The element itself gets no entry in `extents`, only what is below it.
Rect svgBounds(const XmlElement& element, std::vector<platform::SvgExtent>& extents) {
    return measure(element, {}, extents);
}

} // namespace display
