/*
 * Registers the header's buttons with the shared click manager under one lifetime. A tap on the
 * app or collection button plays its sound first and then hands over to the advert manager or the
 * scene controller, while the page button runs whatever callback the owner passes in later.
 */
#include "screens/Header2Controller.h"

#include "adverts/AdManager.h"
#include "frame/SceneController.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"

namespace screens {

Header2Controller::Header2Controller(frame::Services& services, display::Clip& headerMC)
    : services_(services), headerMC_(headerMC), soundButton_(services, headerMC.clip("soundButton")) {
    toolkit::MyClickManager& clicks = services_.myClickManager;
    // The callback holds `this`, so the controller must stay at one address.
    clicks.addEventListener(headerMC_.node("myAppButton"), lifetime_, [this] { onMyAppButton(); });
    clicks.addEventListener(headerMC_.node("collectionButton"), lifetime_, [this] { onCollectionButton(); });
}

void Header2Controller::addEventListenerForPageButton(toolkit::TouchCallback onPageButton) {
    services_.myClickManager.addEventListener(headerMC_.node("pageButton"), lifetime_, std::move(onPageButton));
}

void Header2Controller::onMyAppButton() {
    services_.soundMaster.playSE("openPop");
    services_.adManager._start_jishaWall();
}

void Header2Controller::onCollectionButton() {
    services_.soundMaster.playSE("button3");
    services_.sceneController.toScene(frame::SceneId::CollectionScene, false);
}

} // namespace screens
