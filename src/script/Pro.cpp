/*
 * Holds the state of the current run and works out ending counts, progress and special stage
 * conditions. createEndingList cuts each stage's endings into pages, kept in two parallel lists;
 * the counting methods read only those lists, so it has to run before them. Which endings the
 * player has seen comes from myFileManager_.
 */
#include "script/Pro.h"

#include "save/MyFileManager.h"
#include "script/TextManager.h"

#include <algorithm>

namespace script {
namespace {

/// A special stage opens only once the player has seen each of its endings.
struct Condition {
    int specialStage;
    int stageNo;
    int endNo;
};

// Each row is one required ending: stage 12 has two, ending 3 of stage 3 and ending 5 of stage 4.
constexpr Condition CONDITIONS[] = {
    {6, 5, 1}, {9, 8, 17}, {12, 3, 3}, {12, 4, 5}, {13, 5, 15}, {13, 10, 14}, {13, 12, 9},
};

constexpr std::array SPECIAL_STAGES{6, 9, 12, 13, 14};

struct HeroineEndings {
    int firstEnding;
    int lastEnding;
    int heroine;
};

constexpr HeroineEndings LAST_STAGE_HEROINES[] = {
    {1, 5, 1},    {6, 9, 2},   {10, 14, 3}, {15, 17, 4}, {18, 22, 5},
    {23, 23, 12}, {24, 27, 7}, {28, 30, 8}, {31, 32, 9}, {33, 37, 10},
};

} // namespace

bool Pro::lists(std::span<const int> stages, int stageNo) {
    return std::ranges::find(stages, stageNo) != stages.end();
}

Pro::Pro(const TextManager& textManager, save::MyFileManager& myFileManager)
    : textManager_(textManager), myFileManager_(myFileManager) {}

void Pro::readAndConvertTextFile(const std::string& fileName) {
    stagesTextObject = StageFile::load(textManager_.getLoadText(fileName));
}

void Pro::resetTempPropaty() {
    selectedStageNo = 1;
    isAlbumMode = false;
    albumNo = 1;
    startDash = false;
}

// Index 0 of both lists is a filler, so pages count from 1. With room for 10 buttons, 23 endings
// would give pages of 10, 10 and 3.
void Pro::createEndingList() {
    MAX_ENDING_COUNT = {0};
    ENDING_PAGE_STAGE = {0};
    for (const int stageID : std::span(STAGE_ID).subspan(1))
        for (int left = stage(stageID).endingCount(); left > 0; left -= MAX_ENDING_BUTTONS) {
            MAX_ENDING_COUNT.push_back(std::min(left, MAX_ENDING_BUTTONS));
            ENDING_PAGE_STAGE.push_back(stageID);
        }
}

// Sums the pages before the stage's first one; a stage without pages also gives 0.
int Pro::overHeadForEnd(int stageNo) const {
    int before = 0;
    for (std::size_t page = 1; page < ENDING_PAGE_STAGE.size(); ++page) {
        if (ENDING_PAGE_STAGE[page] == stageNo)
            return before;
        before += MAX_ENDING_COUNT[page];
    }
    return 0;
}

int Pro::getEndingCountWithStageID(int stageID) const {
    int count = 0;
    for (std::size_t page = 1; page < ENDING_PAGE_STAGE.size(); ++page)
        if (ENDING_PAGE_STAGE[page] == stageID)
            count += MAX_ENDING_COUNT[page];
    return count;
}

double Pro::getEndingPer() const {
    int all = 0;
    int seen = 0;
    for (int stageNo = 1; stageNo <= MAX_STAGE_COUNT; ++stageNo) {
        const int count = getEndingCountWithStageID(stageNo);
        all += count;
        for (int endNo = 1; endNo <= count; ++endNo)
            seen += myFileManager_.getEndStatus(stageNo, endNo);
    }
    return all > 0 ? static_cast<double>(seen) / all : 0;
}

// The filler in front makes the conditions count from 1; a stage without conditions gives an empty
// list.
std::vector<bool> Pro::specialStageJouken(int stageNo) const {
    std::vector<bool> flags;
    for (const Condition& condition : CONDITIONS)
        if (condition.specialStage == stageNo)
            flags.push_back(myFileManager_.getEndStatus(condition.stageNo, condition.endNo));
    if (!flags.empty())
        flags.insert(flags.begin(), false);
    return flags;
}

// Skips the filler, whose false would fail every stage. Stage 14 has no conditions, so it never
// passes here.
bool Pro::specialStageCheck(int stageNo) const {
    const std::vector<bool> flags = specialStageJouken(stageNo);
    return !flags.empty() && std::find(flags.begin() + 1, flags.end(), false) == flags.end();
}

bool Pro::nonSpecialStageCheck(int stageNo) {
    return !lists(SPECIAL_STAGES, stageNo);
}

// Both ends of a range belong to it, so ending 23 gives 12; outside 1 to 37 the answer is 1.
int Pro::lastKanojoNo(int endNo) {
    for (const auto& [firstEnding, lastEnding, heroine] : LAST_STAGE_HEROINES)
        if (endNo >= firstEnding && endNo <= lastEnding)
            return heroine;
    return 1;
}

} // namespace script
