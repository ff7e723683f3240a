#pragma once

#include "save/StageStatus.h"

namespace script {

using save::StageStatus;

/// How a run of a stage ended.
enum class ResultStatus {
    CLEAR = 1,
    MISS = 2,
    DRAW = 3,
    RELEASE = 4,     ///< A secret clear. Its endings have this number as their rarity.
    NEXT_STAGE = 5,  ///< The stage goes on to its next talk after the clear bands.
    NEXT_STAGE2 = 6, ///< The stage goes on to its next talk at once.
    NOT_CLEAR = 7,
    NORMAL = 8,
};

} // namespace script
