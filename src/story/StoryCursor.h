#pragma once

#include "script/BranchMapManager.h"
#include "script/StageFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace story {

/// The place that a story has reached: the row that runs next, and the fork whose branches are on offer. A
/// replay's cursor finds its own way to the ending.
class StoryCursor {
public:
    /// Loads a story and stands on its row `startName`. The tables must outlive the story.
    void start(const script::TalkTable& storyObject, const script::BranchMap& branchMap,
               std::string_view rootName, std::string_view startName);

    /// The ending that a replay makes for; nothing in ordinary play.
    std::optional<int> albumNo;

    /// False before the first story, and once the route has run out.
    bool hasRow() const { return row_ != nullptr; }
    /// True when a replay has run its row and no next row leads to its ending.
    bool isStuck() const { return stuck_; }

    // The current row. Without one the name is empty and every cell is missing.
    const std::string& name() const { return name_; }
    const script::TalkRow& row() const;
    const script::Cell& operator[](script::TextID column) const { return row()[column]; }
    const std::vector<std::string>& nextNames() const { return script::nextNames(*branchMap_, name_); }

    /// Moves to the first next row, or in a replay to the one that leads to the ending.
    void step();
    /// Does nothing for a name that the story lacks.
    void moveTo(std::string_view talkName);

    /// A row whose next rows are the options of a choice or the spots of an escape.
    struct Fork {
        std::string name;
        script::TalkClass kind = script::TalkClass::NONE;
        std::string lineBefore; ///< The spoken line that led straight to it, if any.
    };
    /// Makes the current row the fork.
    void markFork();
    const Fork& fork() const { return fork_; }
    const std::vector<std::string>& selectArray() const { return script::nextNames(*branchMap_, fork_.name); }
    /// The row behind a branch of the fork, counted from 1; null if there is no such branch.
    const script::TalkRow* branch(int no) const;
    void takeBranch(int no);
    /// Goes back to the fork and answers the branch that a replay takes there.
    int albumBranch();

private:
    void follow(const script::BranchMapComponent* node);

    const script::TalkTable* storyObject_ = nullptr;
    const script::BranchMap* branchMap_ = nullptr;
    std::optional<script::BranchMapManager> tree_;
    std::string name_;
    const script::TalkRow* row_ = nullptr;
    std::string lineBefore_;
    Fork fork_;
    bool stuck_ = false;
};

} // namespace story
