#include "script/BranchMapManager.h"

#include <utility>

namespace script {

BranchMapManager::BranchMapManager(std::string_view rootName, const BranchMap& branchMap,
                                   const TalkTable& storyObject)
    : branchMap_(&branchMap), storyObject_(&storyObject) {
    rootBranch_ = currentBranch_ = &setChildren(rootName);
}

// Depth first, on a stack of its own: a story is as deep as it is long.
BranchMapComponent& BranchMapManager::setChildren(std::string_view name) {
    struct Unfinished {
        Branch* branch;
        std::span<const std::string> namesLeft;
    };
    std::vector<Unfinished> stack;

    // Answers a node that needs no more work, or else starts a branch on the stack.
    const auto visit = [&](std::string_view talkName) -> BranchMapComponent* {
        if (const auto known = branchList_.find(talkName); known != branchList_.end())
            return known->second;
        const auto entry = branchMap_->find(talkName);
        const TalkRow* row = findRow(*storyObject_, talkName);
        if (entry == branchMap_->end() || (entry->second.empty() && !row))
            throw StageFileError("talk " + std::string(talkName) + ": has no branch entry or no row");
        if (entry->second.empty())
            return nodes_.emplace_back(std::make_unique<Leaf>(entry->first, (*row)[TextID::ATTR].toInt()))
                .get();

        // Listed before its children are built, so that a loop comes back to it and goes no deeper.
        auto branch = std::make_unique<Branch>(entry->first);
        branchList_.emplace(entry->first, branch.get());
        stack.push_back({branch.get(), entry->second});
        nodes_.push_back(std::move(branch));
        return nullptr;
    };

    BranchMapComponent* finished = visit(name);
    while (!stack.empty()) {
        Unfinished& top = stack.back();
        if (finished) {
            finished->setParentComponent(top.branch);
            top.branch->addChild(*finished);
            top.namesLeft = top.namesLeft.subspan(1);
        }
        if (top.namesLeft.empty()) {
            finished = top.branch;
            stack.pop_back();
        } else {
            finished = visit(top.namesLeft.front());
        }
    }
    return *finished;
}

BranchMapComponent* BranchMapManager::nextBranch(int no) {
    if (currentBranch_)
        lastBranch_ = std::exchange(currentBranch_, currentBranch_->nextBranch(no));
    return currentBranch_;
}

BranchMapComponent* BranchMapManager::nextCheckBranch(int no) const {
    return currentBranch_ ? currentBranch_->nextBranch(no) : nullptr;
}

void BranchMapManager::prevBranch() {
    // A row that several list has only one of them as its parent, and maybe not the one just left.
    if (lastBranch_)
        currentBranch_ = std::exchange(lastBranch_, nullptr);
    else if (currentBranch_ && currentBranch_->parentComponent())
        currentBranch_ = currentBranch_->parentComponent();
}

int BranchMapManager::childLeadingTo(int endNo) const {
    for (int no = 0; const BranchMapComponent* child = nextCheckBranch(no); ++no)
        if (child->leadsTo(endNo))
            return no;
    return -1;
}

BranchMapComponent* BranchMapManager::autoNextBranch(int endNo) {
    const int no = childLeadingTo(endNo);
    return no < 0 ? currentBranch_ : nextBranch(no);
}

int BranchMapManager::autoNextNo(int endNo) const {
    return std::max(childLeadingTo(endNo), 0) + 1;
}

bool BranchMapManager::setCurrentBranchWithName(std::string_view name) {
    if (!branchMap_->contains(name))
        return false;
    currentBranch_ = &setChildren(name);
    lastBranch_ = nullptr;
    return true;
}

} // namespace script
