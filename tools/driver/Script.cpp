/*
 * Plays a script of one step a line through a Driver. The whole script is parsed first, so a
 * misspelt step fails before anything is played. Each line then gets a fresh Call, from which the
 * step's function in STEPS reads its arguments in order. The first failure ends the run, with the
 * line's place before its message. The same table supplies the help text.
 */
#include "driver/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace driver {

namespace {

// A quarter of a second at 24 frames to a second. With 3000 taps that gives a goal 18000 frames,
// or twelve and a half minutes of play.
constexpr int FRAMES_BETWEEN_TAPS = 6;
constexpr int MOST_TAPS = 3000;

/// One step being run: its arguments, to be read in order, and what it acts on.
struct Call {
    // Reads up to the next blank, so a path cannot contain one. For a whole number "12x" gives 12
    // and leaves the "x" for runScript to reject.
    template <class Value>
    Value next() {
        Value value{};
        if (!(arguments >> value))
            throw Failure("an argument is missing or malformed");
        return value;
    }
    std::string path() { return next<std::string>(); }
    // Braces fix the order of evaluation from left to right, so X is read before Y.
    Point point() { return {next<double>(), next<double>()}; }
    /// The rest of the line.
    std::string text() {
        // Reading a word first skips the leading blanks and rejects an empty text. Blanks further
        // on are kept.
        std::string line = next<std::string>();
        std::string more;
        std::getline(arguments, more);
        return line + more;
    }
    /// The path of a node, once a touch can reach it.
    std::string target() {
        std::string name = path();
        driver.waitUntilTappable(name);
        return name;
    }

    std::istringstream arguments;
    Driver& driver;
    platform::HeadlessPlatform& platform;
    std::ostream& out;
};

void tapUntil(Call& call) {
    const Point point = call.point();
    const std::string goal = call.path();
    // Asks for both, because canTap ignores opacity and would accept a goal that is still
    // transparent. Such a goal also passes pointOn below, which is why a second failure follows
    // there. No tap is sent if the goal is ready at the start.
    for (int taps = 0; !(call.driver.shows(goal) && call.driver.canTap(goal)); ++taps) {
        if (taps == MOST_TAPS) {
            call.driver.pointOn(goal); // Fails with the reason, if there is more to say.
            throw Failure("\"" + goal + "\" never showed");
        }
        call.driver.tapAt(point);
        call.driver.frames(FRAMES_BETWEEN_TAPS);
    }
}

struct Step {
    // The word before the first blank is what scripts are matched against, so this text is more
    // than help.
    std::string_view usage;
    std::string_view help;
    void (*run)(Call&);

    std::string_view word() const { return usage.substr(0, usage.find(' ')); }
};

constexpr Step STEPS[] = {
    {"frames N", "run N frames, 24 to a second", [](Call& c) { c.driver.frames(c.next<int>()); }},
    {"wait PATH", "run until the node shows", [](Call& c) { c.driver.waitFor(c.path()); }},
    {"wait-gone PATH", "run until it no longer shows", [](Call& c) { c.driver.waitUntilGone(c.path()); }},
    {"wait-text TEXT", "run until a text contains TEXT", [](Call& c) { c.driver.waitForText(c.text()); }},
    {"tap PATH", "run until the node can be touched, and tap it", [](Call& c) { c.driver.tap(c.target()); }},
    {"tap-text TEXT", "tap the text that reads or contains TEXT", [](Call& c) { c.driver.tapText(c.text()); }},
    {"tap-at X Y", "tap a point of the stage", [](Call& c) { c.driver.tapAt(c.point()); }},
    {"tap-until X Y PATH", "tap a point again and again until the node can be tapped", tapUntil},
    {"press PATH", "put the finger on the node", [](Call& c) { c.driver.press(c.target()); }},
    {"move X Y", "move the finger to a point", [](Call& c) { c.driver.moveTo(c.point()); }},
    {"release", "lift the finger", [](Call& c) { c.driver.release(); }},
    {"drag PATH DX DY", "drag from the node by that distance",
     [](Call& c) {
         // Read into a variable first, since the order in which a call's arguments are evaluated
         // is not fixed and the path must come before the distance.
         const std::string from = c.target();
         c.driver.drag(from, c.point());
     }},
    {"away SECONDS", "leave the game for that long and come back",
     [](Call& c) {
         // Read before leaving, so that a malformed number does not strand the game in its
         // deactivated state.
         const auto seconds = c.next<double>();
         c.platform.deactivate();
         c.driver.millis(1000 * seconds);
         c.platform.activate();
     }},
    {"texts", "print the texts that show",
     [](Call& c) {
         for (const std::string& text : c.driver.texts())
             c.out << text << '\n';
     }},
    {"tree", "print the named nodes that show", [](Call& c) { c.out << c.driver.describe(); }},
    {"where PATH", "print the point at which the node would be tapped",
     [](Call& c) {
         const Point point = c.driver.pointOn(c.target());
         c.out << std::lround(point.x) << ' ' << std::lround(point.y) << '\n';
     }},
    {"sounds", "print the sounds started since the last such step",
     [](Call& c) {
         for (const std::string& sound : c.platform.audio().played())
             c.out << sound << '\n';
         c.platform.audio().forget();
     }},
    {"shot FILE", "save the screen as a PNG file", [](Call& c) { c.driver.saveScreenshot(c.text()); }},
};

struct Line {
    std::string place; ///< The start of a message about this line.
    // Refers to a row of STEPS, which lasts as long as the program.
    const Step& step;
    std::string arguments;
};

std::vector<Line> parse(std::string_view script, const std::string& name) {
    std::vector<Line> lines;
    std::istringstream in{std::string(script)};
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Blank lines and comments are counted too, so the number agrees with the script as
        // written.
        const std::string place = name + ":" + std::to_string(++number) + ": ";
        // On a line of blanks the search gives npos, and adding 1 wraps it to 0, which erases the
        // whole line.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        text.erase(0, text.find_first_not_of(" \t"));
        if (text.empty() || text.front() == '#')
            continue;
        const std::string word = text.substr(0, text.find_first_of(" \t"));
        const Step* step = std::ranges::find(STEPS, word, &Step::word);
        if (step == std::end(STEPS))
            throw Failure(place + "there is no step \"" + word + "\"");
        lines.push_back({place + text + ": ", *step, text.substr(word.size())});
    }
    return lines;
}

} // namespace

void runScript(std::string_view script, const std::string& name, Driver& driver,
               platform::HeadlessPlatform& platform, std::ostream& out) {
    for (const Line& line : parse(script, name)) {
        try {
            // Asked before each step, so a script may quit the game with its last one.
            if (platform.system().exitCode)
                throw Failure("the game has quit");
            Call call{std::istringstream(line.arguments), driver, platform, out};
            line.step.run(call);
            // Leftover words are noticed only after the step has run: "release now" lifts the
            // finger and then fails.
            if (std::string extra; call.arguments >> extra)
                throw Failure("the step is written \"" + std::string(line.step.usage) + "\"");
        } catch (const std::exception& error) {
            throw Failure(line.place + error.what());
        }
    }
}

std::string describeSteps() {
    // Each usage must be shorter than this. The subtraction is unsigned, so a longer one would
    // wrap to a huge count and make append throw. "frames N" has 8 characters and gets 14 blanks.
    constexpr std::size_t HELP_COLUMN = 22;
    std::string text;
    for (const Step& step : STEPS)
        text.append("  ").append(step.usage).append(HELP_COLUMN - step.usage.size(), ' ').append(step.help) +=
            '\n';
    return text;
}

} // namespace driver
