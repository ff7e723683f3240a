#pragma once

#include <compare>
#include <set>
#include <stdexcept>
#include <string>

namespace screenplay {

/// Something that the writer has to see to, with the line of the screenplay that it concerns.
struct Fault {
    int line = 0;
    std::string message;
    bool onlyUnfinished = false; ///< A picture or a part of the story is still to come; a draft may have these.

    auto operator<=>(const Fault&) const = default;
};

/// Everything that is wrong with one screenplay, in the order of its lines.
class Report {
public:
    void refuse(int line, std::string message) { faults_.insert({line, std::move(message)}); }
    /// Noted only at the first line that gives this message.
    void unfinished(int line, std::string message);

    const std::set<Fault>& faults() const { return faults_; }
    bool passes(bool asDraft) const;

private:
    std::set<Fault> faults_;
};

/// The line that is being looked at, and where its faults go.
struct Site {
    Report& report;
    int line;

    void refuse(std::string message) const { report.refuse(line, std::move(message)); }
    void unfinished(std::string message) const { report.unfinished(line, std::move(message)); }
};

/// Gives up on one line or one cue. The parser reports it and goes on with the next.
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace screenplay
