#pragma once

#include "driver/Driver.h"
#include "frame/Services.h"
#include "playthrough/Route.h"

#include <functional>
#include <set>

namespace playthrough {

/// Is shown each thing that a player would stop to read. Equal keys mean the same thing again.
using Onlooker = std::function<void(const std::string& key, const std::string& caption)>;

/// Reads one visit to the play scene through to its result, by what the screen shows.
class Reader {
public:
    /// `rolledBack` holds the choices whose rollback was tried before; each other one is tried while tickets
    /// last.
    Reader(frame::Services& services, driver::Driver& driver, const Onlooker& onlooker,
           std::set<std::string>& rolledBack);

    /// Takes the route's decisions, and answers the result view once its buttons work.
    display::Clip& readTo(const Route& route);
    /// Taps through a replay until its pop-up is open.
    void readReplay();

private:
    /// Reads lines until there is something to decide, or the story is over.
    enum class Stop { Choice, Escape, Result, ReplayResult };
    Stop readOn();

    display::Clip* resultView() const;
    display::Clip* choiceLayout() const;
    display::Clip* escapePicture() const;
    bool readLine();
    void choose(int option);
    void search(int spot);
    void tryRollback(const Decision& decision);
    /// Who stands where with which face, in front of what, under which line.
    std::string describeScene() const;
    void show(const std::string& what) const;

    frame::Services& services_;
    driver::Driver& driver_;
    const Onlooker& onlooker_;
    std::set<std::string>& rolledBack_;
    display::Clip& scene_;
    std::function<std::string()> nextRow_;
};

} // namespace playthrough
