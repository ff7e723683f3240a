#pragma once

#include "script/StageFile.h"
#include "script/Status.h"

namespace save {
class MyFileManager;
}

namespace script {

class TextManager;

/// What the game knows about its stages: their script, the fixed tables, the catalogue of endings, and the
/// flags that a screen leaves for the play scene.
class Pro {
public:
    static constexpr int MAX_STAGE_COUNT = StageFile::STAGE_COUNT;
    static constexpr int MAX_ENDING_BUTTONS = 12; ///< Endings on a page of the catalogue.
    static constexpr const char* STAGE_FILE_NAME = "stages.txt";
    /// In a line, stands for the player's name.
    static constexpr const char* REPLACE_TEXT_NAME = "NAME:";

    // The player's outfits.
    static constexpr int FASHION_OUT = 1;
    static constexpr int FASHION_IN = 2;
    static constexpr int FASHION_FES = 3;
    static constexpr int FASHION_MIZUGI = 4;
    static constexpr int FASHION_HOSPITAL = 5;

    /// Indexed by stage number; entry 0 stands for no stage.
    using ByStage = std::array<int, MAX_STAGE_COUNT + 1>;
    static constexpr ByStage STAGE_ID{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    /// The stage that a clear opens; 0 for none.
    static constexpr ByStage STAGE_RELEASE{0, 2, 3, 4, 5, 0, 7, 8, 0, 10, 11, 0, 0, 0, 0};
    static constexpr ByStage STAGE_FASHION{0, 1, 1, 1, 3, 1, 4, 4, 1, 5, 1, 1, 1, 1, 1};

    /// Stages in which the player and the heroine trade places.
    static constexpr std::array REVERSE_PLAYER_TO_GIRL{1, 4, 5, 8, 10};
    /// Stages without a normal clear.
    static constexpr std::array NON_NORMAL{11, 12, 14};
    static constexpr std::array HAVE_SECRET_CLEAR_STAGES{5, 10, 12, 13};
    /// Whether one of these three lists holds the stage.
    static bool lists(std::span<const int> stages, int stageNo);

    // Where the player and the heroine stand.
    static constexpr int DEFAULT_POSITION_X_C1 = 157;
    static constexpr int DEFAULT_POSITION_X_C2 = 486;
    static constexpr int DEFAULT_POSITION_Y = 580;

    Pro(const TextManager& textManager, save::MyFileManager& myFileManager);

    StageFile stagesTextObject;
    /// Loads `stagesTextObject` from a text that the text manager holds. Throws `StageFileError`, and then
    /// changes nothing.
    void readAndConvertTextFile(const std::string& fileName);
    const StageScript& stage(int stageNo) const { return stagesTextObject.stage(stageNo); }

    // What the next play scene is to do.
    int selectedStageNo = 1;
    bool isAlbumMode = false; ///< Replay the ending `albumNo`.
    int albumNo = 1;
    bool startDash = false; ///< Start at the stage title, without curtain and prologue.
    void resetTempPropaty();

    // The catalogue. Page p, from 1, holds `MAX_ENDING_COUNT[p]` endings of stage `ENDING_PAGE_STAGE[p]`.
    std::vector<int> MAX_ENDING_COUNT{0};
    std::vector<int> ENDING_PAGE_STAGE{0};
    void createEndingList();
    /// The number of endings before the stage's first. Add an ending's number to get its running number.
    int overHeadForEnd(int stageNo) const;
    int getEndingCountWithStageID(int stageID) const;
    /// The share of all endings that the player has seen, from 0 to 1.
    double getEndingPer() const;

    /// From index 1, whether each ending that a special stage asks for was seen. Empty for other stages.
    std::vector<bool> specialStageJouken(int stageNo) const;
    /// True for a special stage whose conditions all hold.
    bool specialStageCheck(int stageNo) const;
    /// False for the stages that open by conditions of their own, not by a clear.
    static bool nonSpecialStageCheck(int stageNo);
    /// The heroine to whom an ending of the last stage belongs.
    static int lastKanojoNo(int endNo);

private:
    const TextManager& textManager_;
    save::MyFileManager& myFileManager_;
};

} // namespace script
