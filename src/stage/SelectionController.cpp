/*
 * Steps one choice through its states: the slots appear, a tap picks one directly or opens the
 * detail confirm, and the end of the picked slot's animation brings the report. setState() is the
 * one place that changes the state after construction, and it switches the click targets along
 * with it. Slot numbers count from 1, so the slots and the offered names are both indexed by the
 * number less one. play_loop() has to keep running, since it drives the appearing of the slots and
 * the animations whose ends move the choice on.
 */
#include "stage/SelectionController.h"

#include "display/TextField.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "sound/SoundMaster.h"
#include "toolkit/MyClickManager.h"

#include <algorithm>

namespace stage {

namespace {

using script::TextID;

constexpr int MAX_SELECT_COUNT = 3;
constexpr int SPECIAL_MAX_SELECT_COUNT = 6;
/// The slots of either layout start to appear at even steps over this many frames.
constexpr int APPEAR_FRAMES = 12;
constexpr int SLOT_WAITING_FRAME = 2;
constexpr int DETAIL_OPENING_FRAME = 2;
constexpr double NOT_TAKEN_ALPHA = 0.5;

/// The frames of a `selectNode`.
enum class Face { Normal = 1, Taken = 2, Blank = 3 };

/// `holder` is a slot or the detail confirm.
void setFace(const display::Clip& holder, Face face) {
    holder.clip("selectNode").gotoAndStop(static_cast<int>(face));
    holder.text("selectNode.bodyText").setTextColor(face == Face::Taken ? 0xFF61BA : 0x1290F8);
}

void setBody(const display::Clip& holder, const std::string& text) {
    holder.text("selectNode.bodyText").setText(text);
}

/// Hidden, not just transparent, so that it lets touches through.
void clearSlot(display::Clip& slot) {
    slot.node("selectNode.continueText").setVisible(false);
    setFace(slot, Face::Blank);
    setBody(slot, "");
    slot.setVisible(false);
}

} // namespace

// prepareLayout() runs inside the initialiser list and uses services_, pop_ and lifetime_, so
// those must stay declared before normal_ and special_.
SelectionController::SelectionController(frame::Services& services, display::Clip& selectsPop)
    : services_(services), pop_(selectsPop), detail_(selectsPop.clip("detailSelect")),
      normal_(prepareLayout("selects1", MAX_SELECT_COUNT)),
      special_(prepareLayout("selects2", SPECIAL_MAX_SELECT_COUNT)), detailAnime_(detail_) {
    special_.clip.setPosition(normal_.clip.x(), normal_.clip.y());
    special_.clip.setVisible(false);

    toolkit::MyClickManager& clicks = services.myClickManager;
    clicks.addEventListener(detail_.node("selectNode.dummySelect"), lifetime_, [this] { confirmDetail(); });
    clicks.addEventListener(detail_.node("selectNode.cancelButton"), lifetime_, [this] { cancelDetail(); });
    detail_.setVisible(false);
}

SelectionController::Layout SelectionController::prepareLayout(const std::string& name, int slotCount) {
    Layout layout{pop_.clip(name), {}};
    for (int slotNo = 1; slotNo <= slotCount; ++slotNo) {
        display::Clip& slot = layout.clip.clip("select" + std::to_string(slotNo));
        clearSlot(slot);
        slot.setTouchChildren(false);
        services_.myClickManager.addEventListener(slot, lifetime_, [this, slotNo] { onSlot(slotNo); });
        services_.myClickManager.setDownMeido(slot, 0);
        layout.slots.push_back(&slot);
    }
    return layout;
}

void SelectionController::play_loop() {
    if (state_ == State::Appearing)
        stepAppearance();
    if (selectedAnime_)
        selectedAnime_->play_loop();
    detailAnime_.play_loop();
}

void SelectionController::startShowPop(const std::vector<std::string>& selectsText, int stageNo,
                                       Report finish) {
    // Must run before layout_ is chosen again, because close() clears the slots of the layout that
    // layout_ still points to.
    close();
    services_.soundMaster.playSE("button3");
    stageNo_ = stageNo;
    selectsArray_ = selectsText;
    finishFunc = std::move(finish);

    // The six-slot layout is used only when a row is found for one of the names 4 to 6; a fourth
    // name without a row leaves the three-slot one.
    layout_ = &normal_;
    for (int slotNo = MAX_SELECT_COUNT + 1; slotNo <= SPECIAL_MAX_SELECT_COUNT; ++slotNo)
        if (option(slotNo))
            layout_ = &special_;
    normal_.clip.setVisible(layout_ == &normal_);
    special_.clip.setVisible(layout_ == &special_);
    for (int slotNo = 1; slotNo <= std::ssize(layout_->slots); ++slotNo)
        fillSlot(slotNo);

    pop_.setVisible(true);
    animeCount_ = 0;
    setState(State::Appearing);
}

// Gives null past the end of the offered names, or when findRow() finds no row. `slotNo` must be
// at least 1.
const script::TalkRow* SelectionController::option(int slotNo) const {
    if (slotNo > std::ssize(selectsArray_))
        return nullptr;
    return script::findRow(services_.pro.stage(stageNo_).textList, selectsArray_[slotNo - 1]);
}

void SelectionController::fillSlot(int slotNo) {
    const script::TalkRow* row = option(slotNo);
    // The slot stays hidden, as clearSlot() left it, and the slots after it keep their numbers.
    if (!row)
        return;
    // A row with a short text shows that in the slot and keeps its body for the detail confirm.
    // Without one the slot shows the body itself, and a tap picks it at once.
    const script::Cell& shortText = (*row)[TextID::ATTR];
    const bool hasDetail = !shortText.empty();
    if (hasDetail)
        detailNos_.insert(slotNo);

    display::Clip& slot = *layout_->slots[slotNo - 1];
    setFace(slot, Face::Normal);
    setBody(slot, (hasDetail ? shortText : (*row)[TextID::BODY]).text());
    slot.node("selectNode.continueText").setVisible(hasDetail);
    slot.node("selectNode.alreadyMark")
        .setVisible(services_.myFileManager.getAlreadyRead(stageNo_, selectsArray_[slotNo - 1]));
    slot.gotoAndStop(SLOT_WAITING_FRAME);
    // Undoes the half transparency left on a slot that was not taken in an earlier choice;
    // clearSlot() does not reset it.
    slot.setAlpha(1);
    slot.setVisible(true);
}

void SelectionController::stepAppearance() {
    const auto& slots = layout_->slots;
    // Three slots give 12 / 3 = 4, so they start at counts 0, 4 and 8; six give 2, so they start
    // at 0, 2, 4, 6, 8 and 10. Choosing begins only after count 12, once no slot is still playing.
    const int interval = APPEAR_FRAMES / static_cast<int>(slots.size());
    const int count = animeCount_++;
    if (count < APPEAR_FRAMES && count % interval == 0)
        slots[count / interval]->gotoAndPlay("showSelect");
    if (count > APPEAR_FRAMES && std::ranges::none_of(slots, &display::Clip::isPlaying))
        setState(State::Choosing);
}

void SelectionController::setState(State state) {
    state_ = state;
    toolkit::MyClickManager& clicks = services_.myClickManager;
    for (const display::Clip* slot : layout_->slots)
        clicks.setClickFlg(*slot, state == State::Choosing);
    for (const char* button : {"selectNode.dummySelect", "selectNode.cancelButton"})
        clicks.setClickFlg(detail_.node(button), state == State::Confirming);
}

// A click comes a moment after its release, so each handler makes sure that it is still wanted.

void SelectionController::onSlot(int slotNo) {
    if (state_ != State::Choosing)
        return;
    if (detailNos_.contains(slotNo))
        openDetail(slotNo);
    else
        startSelectedAnime(slotNo);
}

void SelectionController::openDetail(int slotNo) {
    services_.soundMaster.playSE("button3");
    detailNo_ = slotNo;
    setFace(detail_, Face::Normal);
    // The row is there to read, because fillSlot() puts a number into detailNos_ only after
    // finding its row.
    setBody(detail_, (*option(slotNo))[TextID::BODY].text());
    // This state enables neither the slots nor the confirm's buttons, so taps wait until the
    // opening animation ends.
    setState(State::OpeningDetail);
    detailAnime_.startAnimationWithNumber(DETAIL_OPENING_FRAME);
    detailAnime_.finishFunc = [this] { setState(State::Confirming); };
}

void SelectionController::confirmDetail() {
    if (state_ != State::Confirming)
        return;
    setFace(detail_, Face::Taken);
    detail_.gotoAndPlay("detailSelectedAnime");
    startSelectedAnime(detailNo_);
}

void SelectionController::cancelDetail() {
    if (state_ != State::Confirming)
        return;
    services_.soundMaster.playSE("cancel");
    detail_.setVisible(false);
    // The slot stays in detailNos_, so tapping it again reopens the detail.
    setState(State::Choosing);
}

void SelectionController::startSelectedAnime(int selectedNo) {
    services_.soundMaster.playSE("decide");
    // Stored at the pick and not at the report, so a choice abandoned during the animation still
    // counts as read.
    services_.myFileManager.setAlreadyRead(stageNo_, selectsArray_[selectedNo - 1]);
    setState(State::Taken);

    display::Clip& taken = *layout_->slots[selectedNo - 1];
    for (display::Clip* slot : layout_->slots) {
        if (slot == &taken)
            continue;
        slot->gotoAndPlay("noSelectedAnime");
        slot->setAlpha(NOT_TAKEN_ALPHA);
    }
    setFace(taken, Face::Taken);
    selectedAnime_.emplace(taken).startAnimation("selectedAnime");
    selectedAnime_->finishFunc = [this, selectedNo] { finishChoice(selectedNo); };
}

void SelectionController::finishChoice(int selectedNo) {
    // Reports before closing, so the pop-up is still up while the report runs. A report that calls
    // startShowPop() leaves the state at Appearing, and closing then would wipe the new choice.
    platform::callCopy(finishFunc, selectedNo);
    // The report may have opened the next choice already.
    if (state_ == State::Taken)
        close();
}

void SelectionController::setVisibleSelectPop(bool visible) {
    if (visible)
        pop_.setVisible(true);
    else
        close();
}

void SelectionController::close() {
    setState(State::Closed);
    selectedAnime_.reset();
    // play_loop() goes on stepping this animation, and its callback would otherwise turn a closed
    // choice to Confirming.
    detailAnime_.finishFunc.reset();
    for (display::Clip* slot : layout_->slots)
        clearSlot(*slot);
    detailNos_.clear();
    detail_.setVisible(false);
    pop_.setVisible(false);
}

} // namespace stage
