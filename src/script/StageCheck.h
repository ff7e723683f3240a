#pragma once

#include "script/StageFile.h"

namespace script {

/// Everything in a stage that would stop the interpreter, send it round in circles or lose an ending, as one
/// message for each fault. Nothing for a stage that can be played.
std::vector<std::string> checkStage(int stageNo, const StageScript& stage);

/// "stage 3, talk 3_1_04": how a message says where its fault is.
std::string placeOfTalk(int stageNo, std::string_view talkName);

} // namespace script
