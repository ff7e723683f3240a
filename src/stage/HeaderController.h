#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "stage/SoundButton.h"

namespace toolkit {
class AnimationController;
class PopupView;
} // namespace toolkit

namespace stage {

class SettingController;
class TextLogController;

/// Runs the play scene's header bar, with its buttons and rollback tickets, and the fight banner and name plate
/// that open a round. It has no per-frame work: the scene steps `fightAnime`.
class HeaderController {
public:
    HeaderController(frame::Services& services, display::Clip& headerMC, SettingController& settingCon,
                     display::Clip& videoManualPop);

    /// Letters the name plate.
    void setTitleImage(int stageNo);
    /// Opens the first round; `finishStartAnimeFunc` follows.
    void startStageNameAnime();
    /// Opens a later round.
    void startFightAnime(platform::Callback finish);
    /// Jumps to the end of the first round's opening.
    void setStageAnimeAfter();
    /// Hides the settings button.
    void setAlbumMode();

    void setNTicketCount();
    void setSPTicketCount();
    /// Plays the icon of the ticket that is about to be spent.
    void startUseOrep();
    void setSoundButton() { soundButton_.showSetting(); }

    toolkit::PopupView* popupView = nullptr;
    TextLogController* textLogCon = nullptr;
    toolkit::AnimationController* fightAnime = nullptr;
    toolkit::AnimationController* hartstageAnime = nullptr;
    platform::Callback finishStartAnimeFunc;

private:
    void playOpening(platform::Callback finish);
    void finishStartAnime();
    display::Clip& ticketIcon(int number) const;

    frame::Services& services_;
    display::Clip& headerMC_;
    SoundButton soundButton_;
    platform::Lifetime lifetime_;
};

} // namespace stage
