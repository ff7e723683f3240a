#pragma once

#include <string>
#include <vector>

namespace script {

/// A talk row's place in the route tree. Nodes belong to their `BranchMapManager` and may form loops.
class BranchMapComponent {
public:
    BranchMapComponent(const BranchMapComponent&) = delete;
    BranchMapComponent& operator=(const BranchMapComponent&) = delete;
    virtual ~BranchMapComponent() = default;

    const std::string& talkname() const { return talkName_; }
    /// The last node that listed this one while the tree was built; null for none.
    BranchMapComponent* parentComponent() const { return parent_; }
    void setParentComponent(BranchMapComponent* parent) { parent_ = parent; }
    /// The endings that a replay can reach from here, in the order they were found.
    const std::vector<int>& leafs() const { return leafs_; }
    bool leadsTo(int endNo) const;
    /// The child at an index from 0; null if there is none.
    virtual BranchMapComponent* nextBranch(int no) const = 0;

protected:
    explicit BranchMapComponent(std::string talkName) : talkName_(std::move(talkName)) {}

    std::vector<int> leafs_;

private:
    std::string talkName_;
    BranchMapComponent* parent_ = nullptr;
};

/// A row that others follow. It exists once, however many rows list it.
class Branch final : public BranchMapComponent {
public:
    explicit Branch(std::string talkName) : BranchMapComponent(std::move(talkName)) {}

    BranchMapComponent* nextBranch(int no) const override;
    /// Also takes over the child's endings, unless the child's name says that it leads back to an earlier
    /// route.
    void addChild(BranchMapComponent& child);

private:
    std::vector<BranchMapComponent*> children_;
};

/// A row that ends a route. Each row that lists it has a leaf of its own.
class Leaf final : public BranchMapComponent {
public:
    Leaf(std::string talkName, int goalNo) : BranchMapComponent(std::move(talkName)) { leafs_ = {goalNo}; }

    BranchMapComponent* nextBranch(int) const override { return nullptr; }
};

} // namespace script
