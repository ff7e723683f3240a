/*
 * Builds small route maps by hand and checks how BranchMapManager walks them. The fixture fills a
 * branch map and a row table, build hands both over with a root, and the tests then move the
 * current row down, up or straight to a name. Links have to be made before build.
 */
#include "script/BranchMapManager.h"

#include <gmock/gmock.h>

namespace script {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RouteTree : public testing::Test {
protected:
    void link(const std::string& name, std::vector<std::string> next) { map[name] = std::move(next); }

    // An ending needs both parts: an empty branch entry, and a row with its kind in cell 5 and its
    // number in cell 6.
    void end(const std::string& name, int endNo) {
        map[name] = {};
        rows[name].cells = {"", "", "", "", "", "BAD", endNo};
    }

    BranchMapManager build(std::string_view root = "5_1_01") { return {root, map, rows}; }

    static std::string at(const BranchMapManager& tree) {
        return tree.currentBranch() ? tree.currentBranch()->talkname() : "nothing";
    }

    BranchMap map;
    TalkTable rows;
};

TEST_F(RouteTree, AReplayTakesTheFirstOptionThatLeadsToItsEnding) {
    link("5_1_01", {"5_2_01", "5_3_01", "5_4_01"});
    end("5_2_01", 1);
    link("5_3_01", {"5_5_01"});
    link("5_4_01", {"5_6_01", "5_5_01"});
    end("5_5_01", 7);
    end("5_6_01", 3);

    auto tree = build();
    EXPECT_THAT(tree.rootBranch()->leafs(), ElementsAre(1, 7, 3));
    // Options count from 1: 5_3_01 is second and comes before 5_4_01, which reaches 7 too. Nothing
    // leads to 9, so the answer falls back to 1 and autoNextBranch(9) stays on the root.
    EXPECT_EQ(tree.autoNextNo(7), 2);
    EXPECT_EQ(tree.autoNextNo(9), 1);
    EXPECT_EQ(tree.autoNextBranch(9)->talkname(), "5_1_01");
    tree.autoNextBranch(3);
    tree.autoNextBranch(3);
    tree.autoNextBranch(3);
    EXPECT_EQ(at(tree), "5_6_01");

    EXPECT_EQ(tree.nextBranch(0), nullptr);
    EXPECT_EQ(tree.nextBranch(0), nullptr);
    EXPECT_EQ(tree.autoNextNo(3), 1);
}

TEST_F(RouteTree, EndingsDoNotPassBackFromAnEarlierGroupOfRoutes) {
    link("5_3_01", {"5_12_04"});
    link("5_12_04", {"5_4_01", "5_13_01"});
    end("5_4_01", 1);
    end("5_13_01", 2);
    // Groups compare as numbers: 4 is before 12, so ending 1 stops at 5_12_04. Compared as text,
    // 12 would come before 3 and ending 2 would be lost as well.
    EXPECT_THAT(build("5_3_01").rootBranch()->leafs(), ElementsAre(2));
}

TEST_F(RouteTree, ALoopEndsTheBuildAndHoldsOnlyTheEndingsFoundBeforeIt) {
    link("5_1_01", {"5_2_01", "5_3_01"});
    link("5_2_01", {"5_1_01"});
    end("5_3_01", 4);
    auto tree = build();
    EXPECT_EQ(tree.rootBranch()->parentComponent()->talkname(), "5_2_01");
    // 5_2_01 closes the loop before 5_3_01 is read, so it holds no ending.
    EXPECT_THAT(tree.nextCheckBranch(0)->leafs(), IsEmpty());
    EXPECT_EQ(tree.autoNextNo(4), 2);
}

TEST_F(RouteTree, GoingUpFromASharedRowReturnsToTheRowJustLeft) {
    link("5_1_01", {"5_2_01", "5_3_01"});
    link("5_3_01", {"5_2_01"});
    link("5_2_01", {"5_2_02"});
    end("5_2_02", 1);
    auto tree = build();
    EXPECT_EQ(tree.nextBranch(0)->parentComponent()->talkname(), "5_3_01");
    // The parent is 5_3_01, but the walk came from 5_1_01 and goes back there.
    tree.prevBranch();
    EXPECT_EQ(at(tree), "5_1_01");
    tree.prevBranch();
    EXPECT_EQ(at(tree), "5_1_01");

    // A jump by name leaves no row to return to, so prevBranch uses the parent.
    tree.setCurrentBranchWithName("5_2_01");
    tree.prevBranch();
    EXPECT_EQ(at(tree), "5_3_01");
}

TEST_F(RouteTree, AStartThatTheRootDoesNotReachIsBuiltWhenAskedFor) {
    end("5_1_01", 1);
    link("5_8_01", {"5_8_02"});
    end("5_8_02", 6);
    auto tree = build();
    EXPECT_FALSE(tree.setCurrentBranchWithName("5_9_01"));
    EXPECT_EQ(at(tree), "5_1_01");
    EXPECT_TRUE(tree.setCurrentBranchWithName("5_8_01"));
    EXPECT_EQ(tree.autoNextBranch(6)->talkname(), "5_8_02");
}

TEST_F(RouteTree, ALongStoryNeedsNoDeepStackAndABrokenOneIsReported) {
    constexpr int LENGTH = 50'000;
    const auto name = [](int index) { return std::to_string(LENGTH * 2 + index) + "_01"; };
    for (int index = 0; index < LENGTH; ++index)
        link(name(index), {name(index + 1)});
    // The last row links to a name that has no entry until end adds it.
    EXPECT_THROW(build(name(0)), StageFileError);
    end(name(LENGTH), 2);
    EXPECT_TRUE(build(name(0)).rootBranch()->leadsTo(2));
}

} // namespace
} // namespace script
