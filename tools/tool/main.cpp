/*
 * Wraps the CLI11 parser in Command and starts the tool. main creates one subcommand for each tool
 * and hands it to a function that registers options and a callback. Parsing then fills the bound
 * variables and runs the callback of the chosen subcommand, so the real work happens inside the
 * parse call. Errors thrown by that work end up in main's handler.
 */
#include "tool/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tool {

// The parser keeps a reference to value, so it must outlive parsing. The default shown in the help
// is captured here, so value must already hold it when this is called.
void Command::option(const std::string& name, std::string& value, const std::string& help) {
    app_.add_option(name, value, help)->capture_default_str();
}

void Command::option(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    app_.add_option(name, values, help);
}

void Command::option(const std::string& name, int& value, const std::string& help) {
    app_.add_option(name, value, help)->capture_default_str();
}

void Command::option(const std::string& name, double& value, const std::string& help) {
    app_.add_option(name, value, help)->capture_default_str();
}

// Hands the text to take during parsing instead of storing it; valueName is what the help shows as
// the kind of value.
void Command::option(const std::string& name, const std::string& valueName,
                     const std::function<void(const std::string&)>& take, const std::string& help) {
    app_.add_option_function(name, take, help)->type_name(valueName);
}

void Command::footer(const std::string& text) {
    app_.footer(text);
}

void Command::flag(const std::string& name, bool& value, const std::string& help) {
    app_.add_flag(name, value, help);
}

void Command::run(std::function<void()> work) {
    app_.callback(std::move(work));
}

} // namespace tool

int main(int argc, char** argv) try {
    CLI::App app("Tools for the authors of ポムリーナ.", "pomrina-tool");
    app.require_subcommand(1);
    // The subcommand belongs to app, which outlives the parse, so the Command passed on is only a
    // light handle to it.
    const auto command = [&app](const char* name, const char* help) {
        return tool::Command(*app.add_subcommand(name, help));
    };
    tool::sheetCommand(command("sheet", "Render clips, or their frames, to a PNG contact sheet"));
    tool::checkCommand(command("check", "Build every frame of clips and report what is wrong with them"));
    tool::monkeyCommand(command("monkey", "Let a random player loose on the game"));
    tool::benchCommand(command("bench", "Measure speed and memory"));
    tool::playthroughCommand(
        command("playthrough", "Reach and replay every ending, and photograph every line"));
    tool::serveCommand(command("serve", "Run a sample advert and API server on this machine"));
    tool::storyCommand(command("story", "Check the screenplays and compile them into the stage file"));
    tool::endingsCommand(command("endings", "Save the scene in which each ending starts as a PNG picture"));
    tool::driveCommand(command("drive", "Play the game without a window, from a script of steps"));

    // The macro catches only the parser's own exceptions, which include the request for help, and
    // returns their exit code from main. Anything else passes on to the handler below, which
    // prints it and returns 1.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pomrina-tool: " << error.what() << '\n';
    return 1;
}
