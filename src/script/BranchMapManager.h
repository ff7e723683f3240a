#pragma once

#include "script/Branch.h"
#include "script/StageFile.h"

#include <memory>

namespace script {

/// The route tree of one story, with a cursor on the row that the interpreter has reached. It knows which
/// options lead to an ending, so that a replay need not ask the player.
class BranchMapManager {
public:
    /// Builds every node that `rootName` leads to and puts the cursor on it. Both tables must outlive the tree.
    /// Throws `StageFileError` for a name that they lack; a stage file that was checked has none.
    BranchMapManager(std::string_view rootName, const BranchMap& branchMap, const TalkTable& storyObject);

    BranchMapComponent* rootBranch() const { return rootBranch_; }
    /// Null once the cursor has moved past the end of a route.
    BranchMapComponent* currentBranch() const { return currentBranch_; }

    /// Moves to the child at an index from 0 and answers it. Without such a child the cursor stands on nothing.
    BranchMapComponent* nextBranch(int no);
    /// That child, without moving.
    BranchMapComponent* nextCheckBranch(int no) const;
    /// Moves up one row: to the one that the cursor has just come down from, else to the node's parent. A node
    /// without a parent keeps the cursor.
    void prevBranch();

    /// Moves to the first child that leads to the ending; stays if none does. Answers the current node.
    BranchMapComponent* autoNextBranch(int endNo);
    /// The number, from 1, of that child; 1 if there is none.
    int autoNextNo(int endNo) const;

    /// Puts the cursor on a row, first building its nodes if the root does not lead to it. False, and nothing
    /// moves, for a name that the branch map lacks.
    bool setCurrentBranchWithName(std::string_view name);

private:
    BranchMapComponent& setChildren(std::string_view name);
    int childLeadingTo(int endNo) const;

    const BranchMap* branchMap_;
    const TalkTable* storyObject_;
    std::vector<std::unique_ptr<BranchMapComponent>> nodes_;
    ByTalkName<Branch*> branchList_;
    BranchMapComponent* rootBranch_ = nullptr;
    BranchMapComponent* currentBranch_ = nullptr;
    BranchMapComponent* lastBranch_ = nullptr; ///< Where the cursor stood before its last step down.
};

} // namespace script
