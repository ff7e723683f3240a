#include "playthrough/Player.h"

#include "display/TextField.h"
#include "frame/SceneController.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "toolkit/MyClickManager.h"

namespace playthrough {

using driver::Failure;
using frame::SceneId;
using script::Pro;
using script::TalkClass;

namespace {

constexpr int SETTLE_FRAMES = 24;
constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;

std::string nameOf(int stageNo, int endNo) {
    return "ending " + std::to_string(endNo) + " of stage " + std::to_string(stageNo);
}

void expect(bool holds, const std::string& otherwise) {
    if (!holds)
        throw Failure(otherwise);
}

} // namespace

Player::Player(platform::HeadlessPlatform& platform, frame::Services& services)
    : platform_(platform), services_(services), driver_(platform, services.stage) {}

int Player::playGame() {
    goToStageSelect();
    std::vector<int> waiting;
    for (int stageNo = 1; stageNo <= Pro::MAX_STAGE_COUNT; ++stageNo)
        if (services_.pro.stagesTextObject.hasStage(stageNo))
            waiting.push_back(stageNo);

    int endings = 0;
    while (!waiting.empty()) {
        const auto next = std::ranges::find_if(waiting, [this](int stageNo) { return isOpen(stageNo); });
        expect(next != waiting.end(), "stage " + std::to_string(waiting.front()) + " never opens");
        playStage(*next);
        endings += services_.pro.stage(*next).endingCount();
        waiting.erase(next);
    }
    return endings;
}

void Player::playStage(int stageNo) {
    for (int endNo = 1; endNo <= services_.pro.stage(stageNo).endingCount(); ++endNo)
        if (!services_.myFileManager.getEndStatus(stageNo, endNo))
            playEnding(stageNo, endNo);
    replayStage(stageNo);
}

void Player::playEnding(int stageNo, int endNo) try {
    const script::StageScript& stage = services_.pro.stage(stageNo);
    const Route route = findRoute(stage, stageNo, endNo);
    // The hidden story starts by itself, on the way back from the last of the other endings.
    if (!route.hidden)
        startStage(stageNo);
    waitForScene(SceneId::PomriScene);

    const display::Clip& result = Reader(services_, driver_, onlooker, rolledBack_).readTo(route);
    const std::string title = result.text("endingInfo.titleText").text();
    expect(title == stage.ending(endNo)[script::EndingList::TITLE].text(), "the result reads " + title);
    checkRecord(stageNo, endNo, route.result);

    // A night's sleep brings new rollback tickets.
    platform_.clock().skipWallSeconds(DAY_SECONDS);
    driver_.tap(result.node("buttons.stageAnime.stageButton"));
    waitForAnyScene();
} catch (const std::exception& error) {
    throw Failure(nameOf(stageNo, endNo) + ": " + error.what());
}

void Player::checkRecord(int stageNo, int endNo, TalkClass result) const {
    save::MyFileManager& progress = services_.myFileManager;
    expect(progress.getEndStatus(stageNo, endNo), "it is not recorded as seen");
    if (result == TalkClass::CLEAR)
        expect(progress.getStagesStatus(stageNo) == save::StageStatus::CLEAR, "the clear is not recorded");
    else if (result == TalkClass::NORMAL)
        expect(progress.getNormalClears(stageNo), "the normal clear is not recorded");
    else if (result == TalkClass::RELEASE)
        expect(progress.getSecretClears(stageNo), "the secret clear is not recorded");
}

void Player::goToStageSelect() {
    waitForAnyScene();
    if (isOn(SceneId::TitleScene))
        tapWhenReady("startButton");
    waitForScene(SceneId::StageSelectScene);
}

void Player::goToCollection() {
    dismissPopUps();
    tapWhenReady("collectionButton");
    waitForScene(SceneId::CollectionScene);
}

void Player::dismissPopUps() {
    for (const char* button : {"videoRewardView.okButton", "reviewPop1.button1", "thunkPop.closeButton"}) {
        if (driver_.find(button)->isShown()) {
            driver_.frames(SETTLE_FRAMES);
            tapWhenReady(button);
        }
    }
}

void Player::startStage(int stageNo) {
    dismissPopUps();
    const display::Node& page = driver_.node("stageSelectButton");
    for (;;) {
        driver_.waitUntil([&] { return services_.myClickManager.getClickFlg(page) == true; },
                          "the film to stop");
        // The panel of conditions is on the frame of the stage shown, whether or not it is locked.
        const int shown = driver_.node("releaseDetail").asClip()->currentFrame();
        if (shown == stageNo)
            return driver_.tap(page);
        driver_.tap(shown < stageNo ? "rightArrow" : "leftArrow");
    }
}

void Player::replayStage(int stageNo) {
    goToCollection();
    const std::vector<int>& pages = services_.pro.ENDING_PAGE_STAGE;
    const auto turnPage = [this] {
        tapWhenReady("rightArrow");
        driver_.frames(SETTLE_FRAMES);
    };
    for (std::size_t page = 1; pages.at(page) != stageNo; ++page)
        turnPage();
    for (int endNo = 1; endNo <= services_.pro.stage(stageNo).endingCount(); ++endNo) {
        const bool startsPage = endNo % Pro::MAX_ENDING_BUTTONS == 1;
        if (startsPage && endNo > 1)
            turnPage();
        if (startsPage && onlooker)
            onlooker("page of " + nameOf(stageNo, endNo), "collection");
        replayEnding(stageNo, endNo);
    }
    tapWhenReady("CollectionScene.backButton");
    waitForScene(SceneId::StageSelectScene);
}

void Player::replayEnding(int stageNo, int endNo) try {
    const std::string title = services_.pro.stage(stageNo).ending(endNo)[script::EndingList::TITLE].text();
    tapWhenReady("currentButtons.button" + std::to_string((endNo - 1) % Pro::MAX_ENDING_BUTTONS + 1));
    driver_.frames(SETTLE_FRAMES);
    expect(driver_.showsText(title), "its card does not show its title");
    if (onlooker)
        onlooker("card of " + nameOf(stageNo, endNo), "ending " + std::to_string(endNo));

    driver_.tap("commentView.replayButton");
    waitForScene(SceneId::PomriScene);
    const Onlooker nobody;
    Reader(services_, driver_, nobody, rolledBack_).readReplay();
    expect(driver_.showsText(title), "the pop-up does not show its title");
    driver_.tap("replayView.backButton");
    waitForScene(SceneId::CollectionScene);
    tapWhenReady("commentView.closeButton");
    driver_.frames(SETTLE_FRAMES);
} catch (const std::exception& error) {
    throw Failure("the replay of " + nameOf(stageNo, endNo) + ": " + error.what());
}

void Player::waitForScene(SceneId id) {
    driver_.waitUntil([&] { return isOn(id); }, "the next screen");
    waitForAnyScene();
}

void Player::waitForAnyScene() {
    driver_.waitUntil(
        [this] {
            const display::Clip* top = services_.stage.root().children().back()->asClip();
            return services_.sceneController.getStartScene() && (!top || top->className() != "Loading");
        },
        "the loading clip to go");
}

void Player::tapWhenReady(std::string_view path) {
    driver_.waitUntilTappable(path);
    driver_.tap(path);
}

bool Player::isOn(SceneId id) const {
    return services_.sceneController.getStartClass() == id;
}

bool Player::isOpen(int stageNo) const {
    return services_.myFileManager.getStagesStatus(stageNo) != save::StageStatus::NOT_ENTER;
}

} // namespace playthrough
