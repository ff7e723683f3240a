#pragma once

#include "script/Status.h"

namespace save {
class MyFileManager;
class MySqlLite;
} // namespace save

namespace story {

/// How a run of a stage ended.
struct Result {
    script::ResultStatus kind = script::ResultStatus::CLEAR;
    int stageNo = 1;
    int endNo = 1;
    int secretStage = 0; ///< The stage that a secret clear points to.
};

/// Saves the ending as seen, with the clear that it is and whatever it opens. True if the ending was new.
bool recordResult(const Result& result, save::MyFileManager& progress, save::MySqlLite& so);

/// Opens the hidden story once every other ending of its stage is seen, and closes it once its own is.
void updateHiddenStory(save::MyFileManager& progress);

} // namespace story
