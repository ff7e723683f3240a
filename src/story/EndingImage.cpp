/*
 * Renders still pictures of a stage's endings and writes them as PNG files. A Tableau sets up the
 * stage's background and four characters, then applies the effect rows of the ending's talk in
 * order, so the snapshot shows the state after the last row. createStageImages does this for each
 * ending that names a starting talk. The path of each picture ends up in either written or failed.
 */
#include "story/EndingImage.h"

#include "display/ClipLibrary.h"
#include "display/Stage.h"
#include "stage/CharacterController.h"
#include "story/StageRules.h"

#include <algorithm>
#include <array>

namespace story {

using script::Pro;

namespace {

constexpr display::Rect FRAME{0, 150, 640, 400};
constexpr double OFF_STAGE_X = -1000;
constexpr int SHIP_STAGE = 7;
constexpr int DOOR_STAGE = 8;
constexpr int HOSPITAL_STAGE = 9;
/// In hospital the player lies this much nearer to the nurse.
constexpr double BED_OFFSET = 150;

// Numbered from 1 like the characters in the effect rows, so that a row's number indexes charas_
// directly. Entry 0 stays empty.
enum Slot { PLAYER = 1, HEROINE, THIRD, FOURTH };

std::string backgroundName(int stageNo, int heroine) {
    if (stageNo != LAST_STAGE)
        return "Stage" + std::to_string(stageNo) + "Back";
    // Where each heroine is met in the last stage.
    switch (heroine) {
    case 1:
        return "Stage12Back";
    case 4:
        return "Stage4Back4";
    case 8:
        return "Stage8Back3";
    case 9:
        return "Stage9Back2";
    case 12:
        return "Stage14Back";
    default:
        // For other heroines the number doubles as a stage number: heroine 3 gives Stage3Back.
        return backgroundName(heroine, heroine);
    }
}

/// A stage's background and characters, outside any scene.
class Tableau {
public:
    Tableau(display::ClipLibrary& library, int stageNo, int endNo) : library_(library) {
        // The chat stage shows no heroine. Number 1 merely gives the slot a clip, which is hidden
        // below.
        const int heroine = stageNo == CHAT_STAGE ? 1 : heroineOfClear(stageNo, endNo);
        setBackground(backgroundName(stageNo, heroine));
        // The constructor fills all four slots, because apply uses their clips without a null
        // check. The player is added last, in front of the others.
        put(FOURTH, stageNo == YORUBE_STAGE ? "Chara2_5" : "Chara3", OFF_STAGE_X);
        put(THIRD, stageNo == SHIP_STAGE ? "Chara2_6" : "Chara3", OFF_STAGE_X);
        put(HEROINE, "Chara2_" + std::to_string(heroine), Pro::DEFAULT_POSITION_X_C2);
        put(PLAYER, stage::costumeName(Pro::STAGE_FASHION.at(stageNo)), Pro::DEFAULT_POSITION_X_C1);

        display::Clip& player = *charas_[PLAYER];
        display::Clip& girl = *charas_[HEROINE];
        girl.setVisible(stageNo != CHAT_STAGE);
        if (stageNo == BEACH_STAGE)
            girl.gotoAndStop(2);
        if (stageNo == HOSPITAL_STAGE)
            player.setX(player.x() + BED_OFFSET);
        // This comes after the hospital offset and sets x outright, so it would override the
        // offset for a stage that had both. The two trade places and the player is mirrored; the
        // girl is mirrored too, except at the door stage.
        if (Pro::lists(Pro::REVERSE_PLAYER_TO_GIRL, stageNo)) {
            player.setX(Pro::DEFAULT_POSITION_X_C2);
            girl.setX(Pro::DEFAULT_POSITION_X_C1);
            player.setScaleX(-1);
            girl.setScaleX(stageNo == DOOR_STAGE ? 1 : -1);
        }
    }

    const display::Clip& view() const { return *view_; }

    void apply(const script::EffectRow& row) {
        using enum script::CharaAttr;
        // Tested before the slot number, because in this row the CHARA_NO cell holds the name of a
        // background.
        if (row[CLASS].text() == "changeBack")
            return setBackground(row[CHARA_NO].text());
        const int slot = row[CHARA_NO].toInt();
        if (slot < PLAYER || slot > FOURTH)
            return;

        display::Clip& chara = *charas_[slot];
        switch (row.characterClass()) {
        case script::CharacterClass::CHANGE_CHARA:
            chara.setVisible(true);
            chara.gotoAndStop(row[ATTR].text());
            break;
        case script::CharacterClass::SP_CHARA: {
            constexpr double SPECIAL_X[] = {0, Pro::DEFAULT_POSITION_X_C1, Pro::DEFAULT_POSITION_X_C2, 0, 0};
            // This puts a new clip in the slot, so a move or a mirroring applied to the old one is
            // lost. Slots 1 and 2 stand at their default places, slots 3 and 4 at x 0.
            put(slot, "SPChara" + row[ATTR].text(), SPECIAL_X[slot]);
            // The new clip was just added on top, so the player is added again to stay in front of
            // it.
            view_->addChild(charas_[PLAYER]);
            break;
        }
        case script::CharacterClass::MOVE_TO:
            chara.setX(row[ATTR2].toNumber());
            break;
        // Despite its name this hides the character; a later CHANGE_CHARA shows it again.
        case script::CharacterClass::VISIBLE_CHARA:
            chara.setVisible(false);
            break;
        case script::CharacterClass::REVERSE:
            // An empty cell flips the character from whichever way it faces now, while a number
            // sets the scale outright.
            chara.setScaleX(row[ATTR].empty() ? -chara.scaleX() : row[ATTR].toNumber());
            break;
        default:
            break;
        }
    }

private:
    void setBackground(const std::string& name) {
        if (background_)
            background_->removeFromParent();
        background_ = library_.make(name);
        // A background 800 high is placed at y 300, which is half its height less 100.
        background_->setPosition(FRAME.centre().x, background_->height() / 2 - 100);
        // Index 0 keeps the background behind the characters, also when a row changes it later.
        view_->addChildAt(background_, 0);
    }

    void put(int slot, const std::string& name, double x) {
        display::ClipPtr& chara = charas_[slot];
        if (chara)
            chara->removeFromParent();
        chara = library_.make(name);
        chara->setPosition(x, Pro::DEFAULT_POSITION_Y);
        view_->addChild(chara);
    }

    display::ClipLibrary& library_;
    display::ClipPtr view_ = display::Clip::create();
    display::ClipPtr background_;
    std::array<display::ClipPtr, FOURTH + 1> charas_;
};

/// Replaces whatever a file system would read as a path, or refuse.
std::string safeFileName(std::string name) {
    constexpr std::string_view RESERVED = R"(/\:*?"<>|)";
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 titles, would be
    // negative there and be replaced as if they were control characters.
    std::ranges::replace_if(
        name, [&](char c) { return static_cast<unsigned char>(c) < ' ' || RESERVED.find(c) != RESERVED.npos; },
        '_');
    return name;
}

} // namespace

EndingImage::EndingImage(const script::StageFile& stageFile, display::ClipLibrary& library,
                         display::Stage& stage, platform::Files& files)
    : folder(files.homeDir() / "hoge"), stageFile_(stageFile), library_(library), stage_(stage), files_(files) {
}

platform::Bitmap EndingImage::createEndingImage(int stageNo, const std::string& talkName,
                                                const std::string& endTitle, int endNo) {
    Tableau tableau(library_, stageNo, endNo);
    for (const script::EffectRow& row : stageFile_.stage(stageNo).effects(talkName))
        tableau.apply(row);
    platform::Bitmap picture = stage_.snapshot(tableau.view(), FRAME);

    // Only the name is converted, not the folder, so a slash in a title does not lead into another
    // directory. Stage 3, ending 2, title A/B and talk C give 3_2_A_B___C.png.
    const platform::Path file = folder / safeFileName(std::to_string(stageNo) + "_" + std::to_string(endNo) +
                                                      "_" + endTitle + "___" + talkName + ".png");
    (files_.write(file, library_.graphics().encodePng(picture)) ? written : failed).push_back(file);
    // The picture is returned even if the write failed; the failure shows only in the failed list.
    return picture;
}

void EndingImage::createStageImages(int stageNo) {
    const script::StageScript& script = stageFile_.stage(stageNo);
    // Endings are numbered from 1, and the same number goes into the file name.
    for (int endNo = 1; endNo <= script.endingCount(); ++endNo) {
        const script::EndingRow& ending = script.ending(endNo);
        if (const std::string& talkName = ending[script::EndingList::START_NAME].text(); !talkName.empty())
            createEndingImage(stageNo, talkName, ending[script::EndingList::TITLE].text(), endNo);
    }
}

} // namespace story
