/*
 * Finds the ways through a stage's story by searching its branch map, without running the game.
 * explore walks breadth first from a row and keeps the decisions that led to each place, follow
 * takes a single step, and finish picks the first ending found, which is also the nearest.
 * findRoute uses them for one given ending, and findDetours for the branches that none of those
 * routes takes.
 */
#include "playthrough/Route.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>

namespace playthrough {

using script::StageScript;
using script::TextID;

namespace {

/// A row, and how it was reached.
struct Place {
    std::string name;
    Route route;
};

/// Where a branch of the place leads. An advert is passed through: to the row that it names, or back to its
/// picture.
Place follow(const StageScript& stage, Place place, std::size_t branch) {
    // The place must have a next row with this index. Only a row with several next rows is a
    // decision, and its options count from 1: branch 0 is option 1. An advert that names no row
    // leaves the place where it was, with the decision already added.
    const std::vector<std::string>& next = script::nextNames(stage.branchMap, place.name);
    if (next.size() > 1)
        place.route.decisions.push_back({place.name, static_cast<int>(branch) + 1});
    const script::TalkRow& row = *script::findRow(stage.textList, next[branch]);
    if (row.talkClass() != script::TalkClass::AD_VIEW)
        place.name = next[branch];
    else if (!row[TextID::ATTR].empty())
        place.name = row[TextID::ATTR].text();
    return place;
}

/// Every row that can be reached from the start, each by its shortest way and the nearest first.
std::deque<Place> explore(const StageScript& stage, Place start) {
    // Copies the name before the next line moves the start away.
    std::set<std::string> visited{start.name};
    std::deque<Place> places{std::move(start)};
    // The deque serves as queue and result in one. It grows while it is walked, so it is read by
    // index, because push_back would invalidate iterators.
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t branch = 0; branch < script::nextNames(stage.branchMap, places[i].name).size();
             ++branch)
            if (Place next = follow(stage, places[i], branch); visited.insert(next.name).second)
                places.push_back(std::move(next));
    return places;
}

/// The way on to that ending, or to the nearest one.
std::optional<Route> finish(const StageScript& stage, Place start, std::optional<int> endNo = {}) {
    for (auto& [name, route] : explore(stage, std::move(start))) {
        const script::TalkRow* row = script::findRow(stage.textList, name);
        if (!row || !script::isEnding(row->talkClass()))
            continue;
        route.endNo = (*row)[TextID::ATTR].toInt();
        route.result = row->talkClass();
        // Without a number asked for, the ending is compared with itself, so the first one found
        // is taken.
        if (route.endNo == endNo.value_or(route.endNo))
            return route;
    }
    return std::nullopt;
}

} // namespace

Route findRoute(const StageScript& stage, int stageNo, int endNo) {
    auto route = finish(stage, {script::rootName(stageNo), {}}, endNo);
    // Tried only when the normal start does not lead to the ending. The hidden mark tells the
    // player not to start the stage.
    if (!route && stageNo == script::HIDDEN_STORY_STAGE)
        route = finish(stage, {script::HIDDEN_STORY_NAME, {.hidden = true}}, endNo);
    if (!route)
        throw std::runtime_error("no route leads to ending " + std::to_string(endNo) + " of stage " +
                                 std::to_string(stageNo));
    return *route;
}

std::vector<Route> findDetours(const StageScript& stage, int stageNo) {
    std::set<Decision> taken;
    // Starts with every decision that the routes to the endings make, since those are played
    // anyway.
    for (int endNo = 1; endNo <= stage.endingCount(); ++endNo)
        std::ranges::copy(findRoute(stage, stageNo, endNo).decisions, std::inserter(taken, taken.end()));

    std::vector<Route> detours;
    for (const Place& place : explore(stage, {script::rootName(stageNo), {}})) {
        const std::size_t branches = script::nextNames(stage.branchMap, place.name).size();
        for (std::size_t branch = 0; branches > 1 && branch < branches; ++branch) {
            if (taken.contains({place.name, static_cast<int>(branch) + 1}))
                continue;
            // Takes the untried branch and then the shortest way to any ending; value() throws if
            // there is none. An advert that returns to its picture puts the same fork into the
            // route twice, first with the detour and then with the way on.
            detours.push_back(finish(stage, follow(stage, place, branch)).value());
            // A detour may pass further untried branches on its way. Marking them all keeps them
            // from getting a detour of their own.
            taken.insert(detours.back().decisions.begin(), detours.back().decisions.end());
        }
    }
    return detours;
}

} // namespace playthrough
