/*
 * Plays the game as a methodical person would, through taps and drags, and throws Failure at the
 * first thing that goes wrong. playGame picks an open stage, playStage runs its missing endings,
 * the detours and the replays, and playRoute takes one route from stage select to the result and
 * back. Reader does the reading inside the play scene, while the methods here move between
 * screens, check the saved progress and wait for scenes to load. The set of forks already rolled
 * back is kept here and lent to each Reader, so it lasts for the life of the player.
 */
#include "playthrough/Player.h"

#include "adverts/AdManager.h"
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
constexpr int GLANCE_FRAMES = 10;
// Limits the loops that tap their way out of something. At GLANCE_FRAMES a try, that is at least
// 10,000 frames before giving up.
constexpr int MOST_TRIES = 1000;
constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;

constexpr const char* ADVERT_BUTTONS[] = {"close_btn"};
// tapAny takes the first entry that can be tapped, so the order within each of these lists is an
// order of preference.
constexpr const char* CLOSE_BUTTONS[] = {"close_btn",
                                         "toClose",
                                         "okButton",
                                         "closeButton",
                                         "collectionScroll.backButton",
                                         "cancelButton",
                                         "reviewPop1.button1",
                                         "myAppLinkView.retryButton"};
constexpr const char* EXIT_BUTTONS[] = {
    "startButton", "settingView.stageSelectButton", "stageButton", "backButton", "skipButton", "settingButton"};
constexpr const char* STORY_BUTTONS[] = {"select1", "dummyTalkButton", "tapAria1", "tapAria2"};

std::string nameOf(int stageNo, int endNo) {
    return "ending " + std::to_string(endNo) + " of stage " + std::to_string(stageNo);
}

// The message is built by the caller even when the check holds, so the expression passed for it
// must be valid in both cases.
void expect(bool holds, const std::string& otherwise) {
    if (!holds)
        throw Failure(otherwise);
}

} // namespace

Player::Player(platform::HeadlessPlatform& platform, frame::Services& services)
    : platform_(platform), services_(services), driver_(platform, services.stage) {}

int Player::playGame() {
    goToStageSelect();
    // Holds only the stages that have text. A number without text would never be played and is not
    // waited for.
    std::vector<int> waiting;
    for (int stageNo = 1; stageNo <= Pro::MAX_STAGE_COUNT; ++stageNo)
        if (services_.pro.stagesTextObject.hasStage(stageNo))
            waiting.push_back(stageNo);

    int endings = 0;
    while (!waiting.empty()) {
        // The search starts from the lowest number each time, because playing one stage may open
        // another. With 2 and 3 waiting and only 3 open, 3 is played first and 2 is looked at
        // again afterwards. If no waiting stage is open, nothing more can open one, so that is a
        // failure.
        const auto next = std::ranges::find_if(waiting, [this](int stageNo) { return isOpen(stageNo); });
        expect(next != waiting.end(), "stage " + std::to_string(waiting.front()) + " never opens");
        playStage(*next);
        endings += services_.pro.stage(*next).endingCount();
        // Comes last, because erasing invalidates the iterator that the two lines above still
        // read.
        waiting.erase(next);
    }
    return endings;
}

// Endings already recorded are skipped, so a game taken up halfway goes on from there. The detours
// are played regardless of what is recorded. The replays come last, when each ending has been seen
// and its card can be opened.
void Player::playStage(int stageNo) {
    for (int endNo = 1; endNo <= services_.pro.stage(stageNo).endingCount(); ++endNo)
        if (!services_.myFileManager.getEndStatus(stageNo, endNo))
            playEnding(stageNo, endNo);
    for (const Route& detour : findDetours(services_.pro.stage(stageNo), stageNo))
        playRoute(stageNo, detour);
    replayStage(stageNo);
}

void Player::playEnding(int stageNo, int endNo) {
    playRoute(stageNo, findRoute(services_.pro.stage(stageNo), stageNo, endNo));
}

// The try covers the whole body, so a failure from any depth is thrown again with the ending in
// front, as in "ending 2 of stage 5: ...".
void Player::playRoute(int stageNo, const Route& route) try {
    const script::StageScript& stage = services_.pro.stage(stageNo);
    // The hidden story starts by itself, on the way back from the last of the other endings.
    if (!route.hidden)
        startStage(stageNo);
    waitForScene(SceneId::PomriScene);

    // The Reader is gone after this line, but the result view belongs to the play scene and stays
    // valid until the stage button leaves that scene. The play scene must already be up, since the
    // Reader looks it up when it is constructed.
    const display::Clip& result = Reader(services_, driver_, onlooker, rolledBack_).readTo(route);
    const std::string title = result.text("endingInfo.titleText").text();
    expect(title == stage.ending(route.endNo)[script::EndingList::TITLE].text(), "the result reads " + title);
    checkRecord(stageNo, route.endNo, route.result);

    // A night's sleep brings new rollback tickets.
    platform_.clock().skipWallSeconds(DAY_SECONDS);
    // Waits for any scene instead of stage select, because the hidden story may start on the way
    // back.
    driver_.tap(result.node("buttons.stageAnime.stageButton"));
    waitForAnyScene();
} catch (const std::exception& error) {
    throw Failure(nameOf(stageNo, route.endNo) + ": " + error.what());
}

// Being seen is required of every ending. A clear, a normal clear and a release each have a record
// of their own, and any other result needs nothing further.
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

bool Player::tapAny(std::span<const char* const> buttons) {
    const auto button =
        std::ranges::find_if(buttons, [this](const char* path) { return driver_.canTap(path); });
    if (button != buttons.end())
        driver_.tap(*button);
    return button != buttons.end();
}

// Each try closes at most one thing and then gives the screen a few frames to change, since
// closing one pop-up may bring up another.
void Player::uncover(std::string_view button) {
    for (int tries = 0; !driver_.canTap(button); ++tries) {
        expect(tries < MOST_TRIES, "nothing uncovers " + std::string(button) + "\n" + driver_.describe());
        tapAny(CLOSE_BUTTONS);
        driver_.frames(GLANCE_FRAMES);
    }
}

void Player::goToStageSelect() {
    // Each try makes one move, because the conditions below stop at the first list that had
    // something to tap. Exits come before close buttons, and the story is read on only when
    // neither is there. After the loop, the scene may still lie under its loading clip, hence the
    // last wait.
    for (int tries = 0; !isOn(SceneId::StageSelectScene); ++tries) {
        expect(tries < MOST_TRIES, "no way leads back to stage select\n" + driver_.describe());
        // With no way out on the screen, a story has to be read on, and its picture searched, until there is.
        if (!tapAny(EXIT_BUTTONS) && !tapAny(CLOSE_BUTTONS) && !tapAny(STORY_BUTTONS))
            driver_.dragFrom({320, 500}, {0, 200});
        driver_.frames(GLANCE_FRAMES);
    }
    waitForAnyScene();
}

void Player::goToCollection() {
    uncover("collectionButton");
    driver_.tap("collectionButton");
    waitForScene(SceneId::CollectionScene);
}

void Player::startStage(int stageNo) {
    uncover("stageSelectButton");
    const display::Node& page = driver_.node("stageSelectButton");
    for (;;) {
        // Wait before reading the frame: while the film still moves, the stage shown is not
        // settled and a tap on an arrow could be lost.
        driver_.waitUntil([&] { return services_.myClickManager.getClickFlg(page) == true; },
                          "the film to stop");
        // The panel of conditions is on the frame of the stage shown, whether or not it is locked.
        const int shown = driver_.node("releaseDetail").asClip()->currentFrame();
        if (shown == stageNo)
            return driver_.tap(page);
        // Turns one stage at a time towards the target. From stage 3 to stage 5 that is two taps
        // on the right arrow, with a wait before each.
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
    // The list gives the stage for each page, and counting starts at page 1. This stops at the
    // stage's first page. A stage without a page ends in an exception from at() instead of an
    // endless search.
    for (std::size_t page = 1; pages.at(page) != stageNo; ++page)
        turnPage();
    for (int endNo = 1; endNo <= services_.pro.stage(stageNo).endingCount(); ++endNo) {
        // True for the first ending on a page: with four buttons to a page, endings 1, 5 and 9.
        // Ending 1 needs no turn, because the loop above already stopped on its page.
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
    // The buttons are numbered from 1 on every page. With four to a page, ending 5 is (5 - 1) % 4
    // + 1 = button 1.
    tapWhenReady("currentButtons.button" + std::to_string((endNo - 1) % Pro::MAX_ENDING_BUTTONS + 1));
    driver_.frames(SETTLE_FRAMES);
    expect(driver_.showsText(title), "its card does not show its title");
    if (onlooker)
        onlooker("card of " + nameOf(stageNo, endNo), "ending " + std::to_string(endNo));

    driver_.tap("commentView.replayButton");
    waitForScene(SceneId::PomriScene);
    // An empty onlooker: the lines of a replay are not shown, and the Reader taps on without
    // waiting for each line to be complete.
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

// Loading has to finish first; only then is it a failure to be on another scene.
void Player::waitForScene(SceneId id) {
    waitForAnyScene();
    expect(isOn(id), "the screen is not " + std::string(frame::sceneName(id)));
}

void Player::waitForAnyScene() {
    driver_.waitUntil(
        [this] {
            // This sits inside the polled condition because an advert can open at any moment of
            // the wait and would otherwise stay in the way.
            if (services_.adManager._is_disp_interAdMC())
                tapAny(ADVERT_BUTTONS);
            const auto isLoading = [](const display::NodePtr& node) {
                return node->asClip() && node->asClip()->className() == "Loading";
            };
            // Both are needed: a scene may exist already while the loading clip still lies over it
            // on the stage root.
            return services_.sceneController.getStartScene() &&
                   std::ranges::none_of(services_.stage.root().children(), isLoading);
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

// Every status but NOT_ENTER counts as open, including that of a stage already cleared.
bool Player::isOpen(int stageNo) const {
    return services_.myFileManager.getStagesStatus(stageNo) != save::StageStatus::NOT_ENTER;
}

} // namespace playthrough
