#pragma once

namespace save {

/// How far the player has come in a stage. It is only ever raised.
enum class StageStatus {
    NOT_ENTER = 0, ///< Not open.
    YET_ENTER = 1, ///< Open, but its title was never reached.
    NOT_CLEAR = 2, ///< Played.
    CLEAR = 4,
};

} // namespace save
