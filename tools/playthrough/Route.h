#pragma once

#include "script/StageFile.h"

#include <string>
#include <vector>

namespace playthrough {

/// What to answer at one choice or escape.
struct Decision {
    std::string fork; ///< The row whose next rows are on offer.
    int branch = 1;   ///< The option or the spot, from 1.

    auto operator<=>(const Decision&) const = default;
};

/// A way from the start of a stage to one of its endings.
struct Route {
    std::vector<Decision> decisions;
    int endNo = 0;
    script::TalkClass result = script::TalkClass::NONE;
    bool hidden = false; ///< It lies in the hidden story.
};

/// The shortest way to the ending, worked out from the script alone. Throws if there is none.
Route findRoute(const script::StageScript& stage, int stageNo, int endNo);

/// Further routes that between them take every option and spot which the shortest ways leave out: asides, loops
/// and posters. The hidden story has none, since it cannot be played twice.
std::vector<Route> findDetours(const script::StageScript& stage, int stageNo);

} // namespace playthrough
