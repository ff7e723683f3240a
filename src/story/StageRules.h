#pragma once

#include "script/Pro.h"

namespace story {

// The stages that the story engine treats apart.

/// Winning it for the first time makes the review prompt due.
inline constexpr int REVIEW_STAGE = 2;
/// Only a full clear of it opens the next.
inline constexpr int BEACH_STAGE = 6;
/// A night of chat messages and stamps, behind which the hidden story lies.
inline constexpr int CHAT_STAGE = script::HIDDEN_STORY_STAGE;
inline constexpr int YORUBE_STAGE = 13;
/// Its heroine is whichever the player goes to see.
inline constexpr int LAST_STAGE = 14;

/// The ending of the hidden story. All endings before it must be seen to open that story.
inline constexpr int HIDDEN_ENDING = 10;

/// Whether the stage's lines also go to a chat screen.
constexpr bool hasChat(int stageNo) {
    return stageNo == CHAT_STAGE || stageNo == YORUBE_STAGE;
}

/// The heroine whom a clear shows.
inline int heroineOfClear(int stageNo, int endNo) {
    if (stageNo == LAST_STAGE)
        return script::Pro::lastKanojoNo(endNo);
    return stageNo == CHAT_STAGE ? BEACH_STAGE : stageNo;
}

/// The frame of the secret clear's title picture: the last secret has one of its own.
constexpr int secretTitleFrame(int stageNo) {
    return stageNo == YORUBE_STAGE ? 2 : 1;
}

} // namespace story
