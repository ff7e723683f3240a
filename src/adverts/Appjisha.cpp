/*
 * Opens and closes a wall made of a clip and a web page. The constructor fills the clip with the
 * pictures, moves its parts to suit the display and gives the page its rectangle. _start puts the
 * clip on the stage with its loading animation and starts the page, whose two callbacks then hide
 * the animation or play it from another place. call_stop undoes this and tells the owner.
 */
#include "adverts/Appjisha.h"

#include "adverts/AdManager.h"
#include "display/ClipLibrary.h"
#include "display/Stage.h"
#include "toolkit/Settings.h"

namespace adverts {
namespace {

using toolkit::Settings;

constexpr int MAX_HEIGHT = 1280;
/// What the margins and the title take from the page.
constexpr platform::Size SURROUND{20, 120};

int wallHeight(const Settings& settings) {
    // A display 1400 high is treated as 1280, which leaves the page 1280 - 120 = 1160.
    return std::min(settings.displaynHeight, MAX_HEIGHT);
}

std::string pageUrl(const AdManager& adManager) {
    const Settings& settings = adManager.context().settings;
    return platform::withQuery(settings.apiUrl("/prof/index_ver3.php"),
                               {{"app_id", settings.appID},
                                {"v_no", settings.vNo},
                                {"width", Settings::stageWidth - SURROUND.width},
                                {"height", wallHeight(settings) - SURROUND.height},
                                {"airVer", adManager.airVer}});
}

/// Moves the parts out to the corners of the display, and answers where the page goes.
platform::Rect spreadOut(display::Clip& wall, const Settings& settings) {
    // A display 100 wider than the stage gives 50: the close button goes 50 right, the title and
    // the page 50 left. The moves are relative, so this must run only once for a clip.
    const double side = (settings.displayWidth - Settings::stageWidth) / 2.0;
    const double up = (wallHeight(settings) - Settings::stageHeight) / 2.0;
    for (const auto& [name, right] : {std::pair{"close_btn", side}, {"moji", -side}, {"_in", -side}}) {
        display::Node& part = wall.node(name);
        part.setPosition(part.x() + right, part.y() - up);
    }

    display::Node& page = wall.node("_in");
    const int width = settings.displayWidth - SURROUND.width;
    const int height = wallHeight(settings) - SURROUND.height;
    page.setWidth(width);
    page.setHeight(height);
    return display::toRect({static_cast<int>(page.x()), static_cast<int>(page.y()), width, height});
}

} // namespace

// clip_ must stay declared before adZengamen_, whose arguments already move the clip's parts.
Appjisha::Appjisha(AdManager& adManager, const Pictures& pictures)
    : adManager_(adManager), clip_(adManager.context().library.make("Appjisha")),
      adZengamen_(adManager.context(), pageUrl(adManager), spreadOut(*clip_, adManager.context().settings),
                  {.shown = [this] { _complete(); }, .failed = [this] { _error(); }}) {
    clip_->setName("jishaWall");
    clip_->clip("haikei").addChild(pictures.haikei);
    clip_->clip("close_btn").addChild(pictures.close_btn);
    clip_->clip("moji").addChild(pictures.title);
    closeButton_ =
        clip_->node("close_btn").onPointer(display::PointerPhase::Press, [this](const auto&) { call_stop(); });
}

Appjisha::~Appjisha() {
    clip_->removeFromParent();
}

void Appjisha::_start() {
    adManager_.context().stage.root().addChild(clip_);
    // Shown before the page starts, so that a report from the page, however early, has the last
    // word.
    showLoading("1");
    adZengamen_._start();
}

void Appjisha::call_stop() {
    clip_->removeFromParent();
    adZengamen_._stop();
    // Told last, because slots that the owner resumes test through StartFlg whether the wall still
    // covers them.
    platform::callCopy(adManager_.call_appJisha_stop);
}

void Appjisha::_complete() {
    clip_->node("loading").setVisible(false);
}

void Appjisha::_error() {
    showLoading("late");
}

void Appjisha::showLoading(std::string_view from) {
    display::Clip& loading = clip_->clip("loading");
    loading.setVisible(true);
    loading.gotoAndPlay(from);
}

} // namespace adverts
