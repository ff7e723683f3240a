#include "playthrough/Route.h"

#include <deque>
#include <set>

namespace playthrough {

Route findRoute(const script::StageScript& stage, int stageNo, int endNo) {
    std::deque<std::pair<std::string, Route>> open{{script::rootName(stageNo), {}}};
    if (stageNo == script::HIDDEN_STORY_STAGE)
        open.push_back({script::HIDDEN_STORY_NAME, {.hidden = true}});

    for (std::set<std::string> visited; !open.empty(); open.pop_front()) {
        auto& [name, route] = open.front();
        const script::TalkRow* row = script::findRow(stage.textList, name);
        if (!row || row->talkClass() == script::TalkClass::AD_VIEW || !visited.insert(name).second)
            continue;
        if (script::isEnding(row->talkClass()) && (*row)[script::TextID::ATTR].toInt() == endNo) {
            route.result = row->talkClass();
            return route;
        }
        const std::vector<std::string>& next = script::nextNames(stage.branchMap, name);
        for (std::size_t i = 0; i < next.size(); ++i) {
            Route further = route;
            if (next.size() > 1)
                further.decisions.push_back({name, static_cast<int>(i) + 1});
            open.emplace_back(next[i], std::move(further));
        }
    }
    throw std::runtime_error("no route leads to ending " + std::to_string(endNo) + " of stage " +
                             std::to_string(stageNo));
}

} // namespace playthrough
