#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "toolkit/AnimationController.h"

namespace stage {

class TalkTextManager;

/// Moves the header and footer frames: they close in around the picture for a round and open out for a result.
class VSUIController {
public:
    VSUIController(display::Clip& header, display::Clip& footer, TalkTextManager& talkTextManager);

    void play_loop();

    /// Plays the close-in from wherever the frames stand, open included, and then calls `finish`.
    void startCloseHeadFoot(platform::Callback finish);
    void startOpenHeadFoot();
    void setFastOpenHeadFoot();
    /// Closes at once, and drops the report of a running close-in.
    void setCloseHeadFoot();
    bool getIsOpenHeadFoot() const;

private:
    display::Clip& header_;
    display::Clip& footer_;
    TalkTextManager& talkTextManager_;
    toolkit::AnimationController closeAnime_;
};

} // namespace stage
