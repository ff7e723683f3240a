/*
 * Each message takes a row from nextRow(), which has already placed and shown its bubble, and then
 * sets that bubble's frame, text or icon. The two rows are not swapped: from the third message on,
 * moveUp() copies the lower row's content into the upper row, and the lower row is written afresh.
 */
#include "stage/LimeController.h"

#include "display/TextField.h"

namespace stage {

namespace {

constexpr double BASE_POSX = 20;
constexpr double BASE_POSY = -320;
constexpr double BASE_SPAN = 30;
constexpr double ICON_POS_HOSEI = 20;

constexpr int PLAYER_FRAME = 1;
constexpr int OTHER_FRAME = 2;

} // namespace

LimeController::LimeController(display::Clip& lime)
    : upper_{lime.clip("talk1"), lime.clip("icon1")}, lower_{lime.clip("talk2"), lime.clip("icon2")} {
    for (const Row& row : {upper_, lower_}) {
        row.bubble.setVisible(false);
        row.icon.setVisible(false);
    }
}

void LimeController::onTalk(bool isPlayer, const std::string& text, int heroineNo) {
    const Row& row = nextRow();
    row.bubble.gotoAndStop(isPlayer ? PLAYER_FRAME : OTHER_FRAME);
    row.bubble.text("talkText").setText(text);
    if (!isPlayer)
        row.showIcon(heroineNo);
}

void LimeController::onStampPhoto(int frame, int heroineNo) {
    const Row& row = nextRow();
    row.bubble.gotoAndStop(frame);
    if (heroineNo > 0)
        row.showIcon(heroineNo);
}

void LimeController::Row::showIcon(int heroineNo) const {
    // Reads the bubble's position, so the row must be placed first: a bubble at -320 puts its icon
    // at -300.
    icon.setY(bubble.y() + ICON_POS_HOSEI);
    icon.gotoAndStop(heroineNo);
    icon.setVisible(true);
}

const LimeController::Row& LimeController::nextRow() {
    if (count_++ == 0) {
        upper_.bubble.setPosition(BASE_POSX, BASE_POSY);
        upper_.bubble.setVisible(true);
        return upper_;
    }
    // The second message finds the lower bubble hidden and moves nothing. Later ones move up
    // first, since the lower position is measured from the upper bubble's new frame: an extent of
    // 100 gives -320 + 100 + 30 = -190.
    if (lower_.bubble.visible())
        moveUp();
    // The bubble's own height would count whatever a photo's frame cuts off.
    lower_.bubble.setPosition(BASE_POSX, BASE_POSY + upper_.bubble.node("extent").height() + BASE_SPAN);
    lower_.bubble.setVisible(true);
    return lower_;
}

void LimeController::moveUp() {
    upper_.bubble.gotoAndStop(lower_.bubble.currentFrame());
    upper_.bubble.text("talkText").setText(lower_.bubble.text("talkText").text());
    upper_.icon.setVisible(false);
    // An icon's frame number is its heroine number, so the current frame is enough to rebuild it.
    if (lower_.icon.visible())
        upper_.showIcon(lower_.icon.currentFrame());
    lower_.icon.setVisible(false);
}

} // namespace stage
