#include "script/Branch.h"

#include <algorithm>
#include <string_view>

namespace script {
namespace {

/// A talk name without its sequence number and the last digit of its route: "5_12_04" gives "5_1".
std::string_view routeGroup(std::string_view talkName) {
    constexpr std::size_t TAIL = 4;
    return talkName.substr(0, talkName.size() - std::min(talkName.size(), TAIL));
}

} // namespace

bool BranchMapComponent::leadsTo(int endNo) const {
    return std::ranges::find(leafs_, endNo) != leafs_.end();
}

BranchMapComponent* Branch::nextBranch(int no) const {
    return no >= 0 && no < std::ssize(children_) ? children_[no] : nullptr;
}

void Branch::addChild(BranchMapComponent& child) {
    children_.push_back(&child);
    if (routeGroup(child.talkname()) < routeGroup(talkname()))
        return;
    for (const int endNo : child.leafs())
        if (!leadsTo(endNo))
            leafs_.push_back(endNo);
}

} // namespace script
