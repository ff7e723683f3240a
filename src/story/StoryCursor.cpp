/*
 * Walks a story's branch map. Each move goes through follow(), which renews the name, the row and
 * the line before them together, so they stay in step. start() must come first, as it sets the
 * tables that the rest reads.
 */
#include "story/StoryCursor.h"

namespace story {

namespace {
const script::TalkRow NO_ROW;
}

void StoryCursor::start(const script::TalkTable& storyObject, const script::BranchMap& branchMap,
                        std::string_view rootName, std::string_view startName) {
    storyObject_ = &storyObject;
    branchMap_ = &branchMap;
    tree_.reset();
    follow(nullptr);
    // A story that the stage lacks is over at once.
    if (branchMap.contains(rootName)) {
        tree_.emplace(rootName, branchMap, storyObject);
        moveTo(startName);
    }
    markFork();
}

const script::TalkRow& StoryCursor::row() const {
    return row_ ? *row_ : NO_ROW;
}

void StoryCursor::step() {
    if (!hasRow())
        return;
    const auto* here = tree_->currentBranch();
    const auto* next = albumNo ? tree_->autoNextBranch(*albumNo) : tree_->nextBranch(0);
    // Getting the same node back means that no next row leads to the ending. The cursor keeps its
    // row, and stuck_ holds until the next follow().
    if (albumNo && next == here) {
        stuck_ = true;
        return;
    }
    // Taken before follow(), which replaces the name and the row and clears lineBefore_.
    std::string line = script::isLine(row_->talkClass()) ? name_ : "";
    follow(next);
    lineBefore_ = std::move(line);
}

void StoryCursor::moveTo(std::string_view talkName) {
    if (tree_ && tree_->setCurrentBranchWithName(talkName))
        follow(tree_->currentBranch());
}

void StoryCursor::markFork() {
    fork_ = {name_, row().talkClass(), lineBefore_};
}

const script::TalkRow* StoryCursor::branch(int no) const {
    const auto& names = selectArray();
    return no >= 1 && no <= std::ssize(names) ? script::findRow(*storyObject_, names[no - 1]) : nullptr;
}

void StoryCursor::takeBranch(int no) {
    moveTo(fork_.name);
    // Branches count from 1 here but from 0 in the tree, so branch 1 is nextBranch(0).
    follow(tree_->nextBranch(no - 1));
}

int StoryCursor::albumBranch() {
    moveTo(fork_.name);
    return tree_->autoNextNo(albumNo.value_or(0));
}

void StoryCursor::follow(const script::BranchMapComponent* node) {
    name_ = node ? node->talkname() : "";
    row_ = node ? script::findRow(*storyObject_, name_) : nullptr;
    lineBefore_.clear();
    stuck_ = false;
}

} // namespace story
