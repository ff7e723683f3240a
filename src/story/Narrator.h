#pragma once

#include "platform/Callback.h"
#include "script/Status.h"
#include "sound/RegularPlaySE.h"
#include "story/Stagecraft.h"
#include "story/StoryCursor.h"
#include "toolkit/FrameCountdown.h"

#include <optional>
#include <string>

namespace frame {
struct Services;
}

namespace story {

enum class StoryStatus {
    VS_TALK,         ///< The main or the hidden story runs.
    PROLOG_TALK,     ///< The prologue runs.
    ESCAPE_TALK,     ///< An escape picture is up.
    SP_ESCAPE_TALK,  ///< A special escape picture is up.
    NEXT_PROLOG,     ///< The talk between two rounds runs.
    ESCAPE_CONTINUE, ///< A spot has led to a further escape.
    ROLLBACK,        ///< The screen is fading out for a rollback, and no row may run.
};

/// What the parts of the interpreter share: where the story stands, and the small steps that rows, choices,
/// escapes and results are all made of.
class Narrator {
public:
    /// `runRow` runs the current row, as a tap would.
    Narrator(frame::Services& services, const Stagecraft& stagecraft, platform::Callback runRow);

    frame::Services& services;
    const Stagecraft stage;
    StoryCursor cursor;
    int stageID = 1;
    StoryStatus status = StoryStatus::VS_TALK;
    /// The last music word applied, which a rollback applies again.
    std::string lastBGM;

    bool isAlbumMode() const { return cursor.albumNo.has_value(); }

    void runRow() const { runRow_(); }
    void runNextRow();

    /// Shows the talk window and the talk area and types the current row's line. `isSelected` logs it as an
    /// option that the player chose.
    void speak(bool isSelected = false);
    /// Types and logs the line without showing anything.
    void setTextField(bool isSelected = false);
    /// Refuses taps for a moment, so that a double tap cannot pass over a line.
    void startLineDelay();
    bool isLineDelayed() const { return lineDelay_.running(); }

    void applyCharaEffects();
    void controlBGM(const std::string& word);
    void controlSE(const std::string& word);

    /// Shows or hides the talk window together with the talk area.
    void setTalkVisible(bool visible);
    /// A replay never shows the button.
    void setRollBackVisible(bool visible);
    /// Hides the window, the area and the button, for a row that works without the player.
    void hideTalk();
    /// Puts the header and footer back around the picture at once.
    void closeHeadFoot();

    /// Hides the talk area, and runs the then current row after `frames` frames.
    void startWait(int frames);
    /// Hides the talk area for a second, so that an item is seen before a tap can close it.
    void startFreeze();
    /// Ends the wait, the freeze and the line delay without their consequences.
    void cancelWaits();
    /// Also drops the line, the repeating sound, the item and the inset: for a story that is broken off.
    void breakOff();
    /// Whether a row that ends by itself may bring the rollback button back.
    bool isOnMainRoad() const;

    void tickWaits();
    void tickRepeater();

private:
    platform::Callback runRow_;
    toolkit::FrameCountdown rowWait_;
    toolkit::FrameCountdown freeze_;
    toolkit::FrameCountdown lineDelay_;
    std::optional<sound::RegularPlaySE> regularPlaySE_;
};

} // namespace story
