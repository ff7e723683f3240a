#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "stage/ShareOpener.h"

namespace toolkit {
class PopupView;
}

namespace stage {

/// Where a comment card was opened. Only the collection's card offers a replay.
enum class CommentMode { RESULT, COLLECTION };

/// Runs the card on which the handbook's author reviews one ending: its picture, number, title and comment, the
/// player's own line, sharing and the replay.
class CommentPopController {
public:
    /// `parentMc` is the scene, which takes the share pop-up.
    CommentPopController(frame::Services& services, display::Clip& commentPop, toolkit::PopupView& popupView,
                         display::Clip& parentMc);

    void startShowPop(int stageNo, int endNo, CommentMode commentMode);
    /// Holds the author's arm still, or lets it go on.
    void commentGirlAnime(bool pause);

    /// Called when the card has closed.
    platform::Once<> finishFunc;

private:
    void close();
    void replay();

    frame::Services& services_;
    display::Clip& commentPop_;
    display::Clip& commentView_;
    display::Clip& armAnime_;
    toolkit::PopupView& popupView_;
    ShareOpener share_;
    int stageNo_ = 1;
    int endNo_ = 1;
    bool armPaused_ = false;
    platform::Lifetime lifetime_;
};

} // namespace stage
