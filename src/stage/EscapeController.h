#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"

#include <functional>

namespace frame {
struct Services;
}
namespace outreach {
class MyAppLinkController;
}

namespace stage {

class BackgroundController;

/// What the story makes of a tapped spot.
enum class SpotAnswer {
    Taken,  ///< The story goes on from it.
    AdView, ///< It is a poster: the app-link pop-up opens and then gives the picture back.
    NoRow,  ///< Nothing follows from it, so it counts as a miss.
};

/// Runs an escape: a picture laid over the stage, in which the player looks for the spot that leads on.
class EscapeController {
public:
    EscapeController(frame::Services& services, BackgroundController& backCon, display::Clip& header,
                     display::Clip& footer);
    virtual ~EscapeController();

    virtual void play_loop();

    /// Puts up a stage's picture in place of the header and footer. Escape 0 is the stage's plain one.
    virtual void setViewItem(int stageNo, int escapeNo = 0);
    void removeViewItem();
    /// Whether anything in the background layer, and so the picture, takes touches.
    void setEnable(bool enabled);
    /// Lets the player search again.
    virtual void reSelected();

    /// Takes the spot, counted from 1, when its tap animation has ended.
    std::function<SpotAnswer(int spot)> finishFunc;
    platform::Callback missSelectFunc;
    /// In a replay the next tap, wherever it lands, picks spot `albumNo`.
    bool isAlbumMode = false;
    int albumNo = 1;
    outreach::MyAppLinkController* myAppLinkCon = nullptr;
};

} // namespace stage
