#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "toolkit/AnimationController.h"

#include <functional>
#include <optional>
#include <string>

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
    virtual ~EscapeController() = default;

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

protected:
    /// Replaces the picture.
    void showPicture(const std::string& name);
    /// Arms the spots, up to `spotCount`, and the miss area of the picture or of its scrolling part.
    void armSpots(display::Clip& holder, int spotCount);
    void armMissArea(display::Clip& holder);

    virtual void listen(display::Node& area, platform::Callback tapped);
    virtual void show(display::Node& node, bool shown) { node.setVisible(shown); }
    virtual void selectedItem(int spot);
    /// A spot was tapped and turned out to be more than a miss.
    virtual void examined(int /*spot*/) {}
    virtual void dropPicture();

    frame::Services& services_;
    display::ClipPtr picture_;
    platform::Lifetime lifetime_;

private:
    void armLinkButtons();
    display::Clip* tapAnime(int spot) const;
    void finishTap(int spot);
    void miss();

    BackgroundController& backCon_;
    display::Clip& header_;
    display::Clip& footer_;
    /// The clip that holds the spots: the picture or its scrolling part.
    display::Clip* spots_ = nullptr;
    std::optional<toolkit::AnimationController> selectedAnime_;
    /// The last spot was picked by a replay, which leaves no marks.
    bool replayed_ = false;
};

} // namespace stage
