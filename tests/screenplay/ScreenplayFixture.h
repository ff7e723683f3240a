#pragma once

#include "screenplay/Compiler.h"
#include "support/StageFixture.h"

namespace screenplay {

/// The game's real clips, with a few pictures of a stage's own on top.
class ScreenplayFixture : public support::StageFixture {
protected:
    ScreenplayFixture() {
        library.addClips(R"({
            "Stage2Back": {"frames": 3, "labels": {"night": 3}, "script": {"1": "stop"}, "children": []},
            "Stage11Back": {"like": "ChatBackground"},
            "SPChara201": {"like": "Chara3"},
            "SPChara202": {"frames": 8, "children": []},
            "SPChara203": {"children": [{"name": "chara2", "clip": "Chara2_2"}]},
            "EscapeAria2": {"children": [{"name": "tapAria$i", "rect": [0, 0, 9, 9], "repeat": 3}]}
        })");
    }

    /// Everything in the report that would stop a draft, as "line: message".
    static std::vector<std::string> refusals(const Report& report) {
        std::vector<std::string> found;
        for (const Fault& fault : report.faults())
            if (!fault.onlyUnfinished)
                found.push_back(std::to_string(fault.line) + ": " + fault.message);
        return found;
    }

    Pictures pictures{library};
};

} // namespace screenplay
