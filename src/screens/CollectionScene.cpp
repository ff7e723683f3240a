/*
 * Shows the endings page by page, with the name and scenery of the stage that each page belongs
 * to. Pages count from 1 and index the script's page tables directly; stageOf and endingOf turn a
 * page and a button into a stage and an ending. A jump from the list goes through setPageInfo,
 * which sets everything at once, while the arrows go through turnPage, which fills two sets of
 * buttons and slides between them. Both keep currentPageNo_, from which taps are worked out.
 */
#include "screens/CollectionScene.h"

#include "adverts/Ad.h"
#include "display/ClipLibrary.h"
#include "display/TextField.h"
#include "frame/SceneController.h"
#include "save/MyFileManager.h"
#include "screens/MenuParts.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "stage/EndingLook.h"
#include "toolkit/KUtil.h"
#include "toolkit/MyClickManager.h"
#include "toolkit/MyUtil.h"
#include "toolkit/Settings.h"
#include "toolkit/TextReplace.h"

#include <algorithm>
#include <cmath>

namespace screens {
namespace {

using script::Pro;

constexpr double THUMBNAIL_WIDTH = 160;
constexpr int BUTTONS_RESTING_FRAME = 2;
constexpr int CROSS_FADE_FRAME = 2;

// The secret clear that names the last stage has a mark of its own, after those of the rarities.
constexpr int SECRET_RARITY = 4;
constexpr int LAST_SECRET_STAGE = 13;

display::Clip& endButton(const display::Clip& buttons, int buttonNo) {
    return buttons.clip("button" + std::to_string(buttonNo));
}

} // namespace

// popupView_ is declared before commentCon_ because it is handed to that member's constructor, and
// members are built in the order of their declaration.
CollectionScene::CollectionScene(frame::Services& services)
    : BaseScene(services, "CollectionScene"), popupView_(view().clip("popupView")),
      commentCon_(services, view().clip("commentPop"), popupView_, view()),
      collectionScroll_(services, view().clip("collectionScroll")), buttonsCon_(view().clip("buttonsAnime")),
      currentButtons_(view().clip("buttonsAnime.currentButtons")),
      nextButtons_(view().clip("buttonsAnime.nextButtons")) {
    const toolkit::DisplayFit fit = services_.settings.fit();
    // The header takes a negative distance, so it moves the opposite way to the footer.
    toolkit::KUtil::moveDown(view(), {"headerMC", "backButton", "pageButton"}, -fit.header);
    toolkit::KUtil::moveDown(view(), {"footerMC"}, fit.footer);
    toolkit::KUtil::moveDown(view(), {"compBack", "compText", "leftArrow", "rightArrow"}, fit.nearBottom);
}

void CollectionScene::_start() {
    services_.ad_fotter._start();
    BaseScene::_start();
    services_.soundMaster.playBGM(MENU_BGM);
    registerButtons();
    setPageInfo(1);
    setCompPer();
}

void CollectionScene::play_loop() {
    popupView_.play_loop();
    buttonsCon_.play_loop();
    collectionScroll_.play_loop();
}

// _fukki has to undo both steps: start the music again and pass the opposite flag for the girl's
// animation.
void CollectionScene::_taiki() {
    BaseScene::_taiki();
    services_.soundMaster.stopBGM();
    commentCon_.commentGirlAnime(true);
}

void CollectionScene::_fukki() {
    BaseScene::_fukki();
    services_.soundMaster.playBGM(MENU_BGM);
    commentCon_.commentGirlAnime(false);
}

void CollectionScene::registerButtons() {
    const auto onTap = [this](display::Node& button, toolkit::TouchCallback action) {
        services_.myClickManager.addEventListener(button, lifetime_, std::move(action));
    };
    onTap(view().node("backButton"), [this] {
        services_.soundMaster.playSE("button3");
        services_.sceneController.toScene(frame::SceneId::StageSelectScene, false);
    });
    // The handlers are added once and know only their button number. The page is looked up at the
    // tap, so turning a page needs no new registration.
    for (int buttonNo = 1; buttonNo <= Pro::MAX_ENDING_BUTTONS; ++buttonNo)
        onTap(endButton(currentButtons_, buttonNo), [this, buttonNo] { onEndButton(buttonNo); });
    onTap(view().node("rightArrow"), [this] { turnPage(PageDirection::RIGHT); });
    onTap(view().node("leftArrow"), [this] { turnPage(PageDirection::LEFT); });
    onTap(view().node("pageButton"), [this] { collectionScroll_.open(); });
    collectionScroll_.selectFunc = [this](int page) { setPageInfo(page); };
}

void CollectionScene::onEndButton(int buttonNo) {
    const int stageNo = stageOf(currentPageNo_);
    const int endNo = endingOf(currentPageNo_, buttonNo);
    // An ending not yet seen answers with the cancel sound alone and opens no card.
    const bool seen = services_.myFileManager.getEndStatus(stageNo, endNo);
    services_.soundMaster.playSE(seen ? "button3" : "cancel");
    if (seen)
        commentCon_.startShowPop(stageNo, endNo, stage::CommentMode::COLLECTION);
}

void CollectionScene::turnPage(PageDirection direction) {
    const int oldPage = currentPageNo_;
    const int newPage = oldPage + static_cast<int>(direction);
    // Also covers a script without endings, where lastPage() is below 1 and every turn is refused.
    if (newPage < 1 || newPage > lastPage())
        return;
    services_.soundMaster.playSE("button1");
    // Set before the slide ends: the finish handler and the arrows below already read the new
    // page.
    currentPageNo_ = newPage;

    // Whichever way they slide, the current buttons stand on the left of the next ones.
    const bool toRight = direction == PageDirection::RIGHT;
    // The next buttons take the higher page and the current ones the lower. Going from 3 to 4, the
    // current buttons already show 3 and the next get 4; going from 4 to 3, the next get 4 and the
    // current are refilled with 3.
    setButtonThumbnails(nextButtons_, std::max(oldPage, newPage));
    if (!toRight)
        setButtonThumbnails(currentButtons_, newPage);
    // Arrows and ending buttons stay off during the slide, as a second turn would refill buttons
    // that are still moving, and a tap would be counted against the new page.
    enablePageControls(false);
    buttonsCon_.startAnimation(toRight ? "rightPageCollection" : "leftPageCollection");
    buttonsCon_.finishFunc = [this, toRight] {
        enablePageControls(true);
        buttonsCon_.animationMC().gotoAndStop(BUTTONS_RESTING_FRAME);
        // The resting frame brings back the current buttons, which after a turn to the right still
        // hold the old page. After a turn to the left they were filled beforehand.
        if (toRight)
            setButtonThumbnails(currentButtons_, currentPageNo_);
    };
    showArrows(view(), currentPageNo_, lastPage());

    // Neighbouring pages of one stage share name and scenery, so nothing is animated between them.
    if (stageOf(newPage) != stageOf(oldPage)) {
        changeBackImage(stageOf(newPage), stageOf(oldPage));
        changeStageName(stageOf(newPage), stageOf(oldPage), direction);
    }
}

void CollectionScene::enablePageControls(bool enabled) {
    for (const char* arrow : {"leftArrow", "rightArrow"})
        services_.myClickManager.setClickFlg(view().node(arrow), enabled);
    buttonsCon_.animationMC().setTouchChildren(enabled);
}

// Sets a page without any slide. The name plate stops at the start of its leftward move, where the
// left side shows, so only that side is filled.
void CollectionScene::setPageInfo(int page) {
    currentPageNo_ = page;
    view().clip("stageName").gotoAndStop("leftMoveCollectName");
    setStageName(PlateSide::Left, stageOf(page));
    setBackImage("backAnime.showBack", stageOf(page));
    setButtonThumbnails(currentButtons_, page);
    showArrows(view(), page, lastPage());
}

void CollectionScene::setButtonThumbnails(const display::Clip& buttons, int page) {
    const Pro& pro = services_.pro;
    const int stageNo = stageOf(page);
    // A page past the last one has no endings, which hides every button instead of reading beyond
    // the table.
    const int count = page <= lastPage() ? pro.MAX_ENDING_COUNT[page] : 0;
    for (int buttonNo = 1; buttonNo <= Pro::MAX_ENDING_BUTTONS; ++buttonNo) {
        display::Clip& button = endButton(buttons, buttonNo);
        button.setVisible(buttonNo <= count);
        if (buttonNo > count)
            continue;

        const int endNo = endingOf(page, buttonNo);
        const bool seen = services_.myFileManager.getEndStatus(stageNo, endNo);
        const int rarity = pro.stage(stageNo).ending(endNo)[script::EndingList::RARITY].toInt();
        // Frames count from 1 and rarities from 0 here, while the mark below uses the rarity
        // itself as its frame.
        button.gotoAndStop(rarity + 1);
        button.text("noText").setText(stage::runningNumber(pro, stageNo, endNo));

        display::Clip& image = button.clip("image");
        // The same clips serve page after page, so the earlier picture must go even when this
        // ending is unseen and gets none.
        image.removeChildren();
        if (seen)
            image.addChild(stage::makeEndImage(services_.library, stageNo, endNo, THUMBNAIL_WIDTH));

        display::Clip& mark = button.clip("endRootMark");
        mark.setVisible(seen);
        // For stage 13 a rarity of 4 gives frame 5; the same rarity elsewhere gives frame 4.
        mark.gotoAndStop(stageNo == LAST_SECRET_STAGE && rarity == SECRET_RARITY ? rarity + 1 : rarity);
    }
}

void CollectionScene::changeStageName(int newStageNo, int oldStageNo, PageDirection direction) {
    const bool toRight = direction == PageDirection::RIGHT;
    // Same layout as the buttons: the stage of the lower page is on the left. Both sides are
    // refilled on each change, so it does not matter where the last move left the plate.
    setStageName(PlateSide::Left, toRight ? oldStageNo : newStageNo);
    setStageName(PlateSide::Right, toRight ? newStageNo : oldStageNo);
    view().clip("stageName").gotoAndPlay(toRight ? "leftMoveCollectName" : "rightMoveCollectName");
}

void CollectionScene::setStageName(PlateSide side, int stageNo) {
    const display::Clip& plate = view().clip("stageName");
    const display::ClipPtr title = makeStageTitle(services_.library, stageNo);
    title->gotoAndStop(isStageOpen(services_.myFileManager, stageNo) ? OPEN_FRAME : LOCKED_FRAME);
    toolkit::KUtil::showOnly(plate.clip(side == PlateSide::Left ? "leftImage" : "rightImage"), title);
    plate.node(side == PlateSide::Left ? "compMark1" : "compMark2").setVisible(isComplete(stageNo));
}

void CollectionScene::changeBackImage(int newStageNo, int oldStageNo) {
    // The old scenery goes into the fading holder and the new one into the holder that stays,
    // before the fade is played.
    setBackImage("backAnime.fadeBack", oldStageNo);
    setBackImage("backAnime.showBack", newStageNo);
    view().clip("backAnime").gotoAndPlay(CROSS_FADE_FRAME);
}

void CollectionScene::setBackImage(std::string_view holder, int stageNo) {
    // A stage that is not open must not give its scenery away.
    const std::string name =
        "CollectBack" + std::to_string(isStageOpen(services_.myFileManager, stageNo) ? stageNo : 0);
    toolkit::KUtil::showOnly(view().clip(holder), services_.library.make(name));
}

void CollectionScene::setCompPer() {
    // Rounds to one decimal of a percent: 0.4567 becomes 457 and then 45.7.
    const double percent = std::round(services_.pro.getEndingPer() * 1000) / 10;
    toolkit::TextReplace(view().text("compText")).replace({{"VALUE:", toolkit::MyUtil::numberText(percent)}});
}

// Entry 0 of the table is no page, so the last index is the number of pages.
int CollectionScene::lastPage() const {
    return static_cast<int>(services_.pro.MAX_ENDING_COUNT.size()) - 1;
}

int CollectionScene::stageOf(int page) const {
    // A script without any ending has no page at all.
    return page <= lastPage() ? services_.pro.ENDING_PAGE_STAGE[page] : 1;
}

// Counts the stage's pages before this one and adds a full page of buttons for each. With twelve
// buttons, button 5 on a stage's second page is ending 12 + 5 = 17.
int CollectionScene::endingOf(int page, int buttonNo) const {
    const std::vector<int>& stages = services_.pro.ENDING_PAGE_STAGE;
    const auto earlierPages = std::count(stages.begin(), stages.begin() + page, stageOf(page));
    return static_cast<int>(earlierPages) * Pro::MAX_ENDING_BUTTONS + buttonNo;
}

// Stops at the first unseen ending. A stage without endings counts as complete.
bool CollectionScene::isComplete(int stageNo) const {
    const int count = services_.pro.getEndingCountWithStageID(stageNo);
    for (int endNo = 1; endNo <= count; ++endNo)
        if (!services_.myFileManager.getEndStatus(stageNo, endNo))
            return false;
    return true;
}

} // namespace screens
