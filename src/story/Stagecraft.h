#pragma once

namespace display {
class Node;
}
namespace toolkit {
class PopupView;
}
namespace outreach {
class MyAppLinkController;
}
namespace stage {
class BackgroundController;
class CharacterController;
class EscapeController;
class FadeController;
class HeaderController;
class SelectionController;
class ShowItemController;
class TalkTextManager;
class TextLogController;
class VSUIController;
class WipeController;
} // namespace stage

namespace story {

class ClearAnimeController;
class ReplayController;
class ResultController;

/// Everything in the play scene that a story works with. The scene owns it all, and it outlives the story.
struct Stagecraft {
    stage::TalkTextManager& talkTextManager;
    stage::TextLogController& textLogCon;
    stage::CharacterController& charaCon;
    stage::BackgroundController& backCon;
    stage::FadeController& fadeCon;
    stage::WipeController& wipeCon;
    stage::ShowItemController& showItemCon;
    stage::SelectionController& selectionCon;
    stage::EscapeController& escapeCon;
    stage::EscapeController& escapeConSP;
    stage::HeaderController& headerCon;
    stage::VSUIController& vsUICon;
    outreach::MyAppLinkController& myAppLinkCon;
    ResultController& resultCon;
    ClearAnimeController& clearAnimeCon;
    ReplayController& replayCon;
    toolkit::PopupView& popupView;

    display::Node& nextButton; ///< The talk area.
    display::Node& rollBackButton;
    display::Node& backButton; ///< Leaves a replay.
    display::Node& noTouchView;
};

} // namespace story
