#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tool {

/// One subcommand's options. CLI11 takes long to compile, so only main.cpp sees it.
class Command {
public:
    explicit Command(CLI::App& app) : app_(app) {}

    /// A name without dashes is a positional argument. Each value must outlive the parsing.
    void option(const std::string& name, std::string& value, const std::string& help);
    void option(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void option(const std::string& name, int& value, const std::string& help);
    void option(const std::string& name, double& value, const std::string& help);
    void option(const std::string& name, const std::string& valueName,
                const std::function<void(const std::string&)>& take, const std::string& help);
    void flag(const std::string& name, bool& value, const std::string& help);
    /// More help, after the options.
    void footer(const std::string& text);

    /// The work, once the options are read. It fails by throwing; the message becomes the tool's last words.
    void run(std::function<void()> work);

private:
    CLI::App& app_;
};

void sheetCommand(Command command);
void checkCommand(Command command);
void serveCommand(Command command);
void driveCommand(Command command);
void storyCommand(Command command);
void endingsCommand(Command command);
void monkeyCommand(Command command);
void benchCommand(Command command);
void playthroughCommand(Command command);

} // namespace tool
