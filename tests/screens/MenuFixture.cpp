/*
 * Builds the small script on which the menu tests run and the helpers that drive them. The
 * constructor hands the script over before begin() starts the game, and begin() then puts an empty
 * scene in place of the play scene. Marking endings and building the script walk the same table of
 * counts, so both agree on which endings exist.
 */
#include "MenuFixture.h"

#include "frame/BaseScene.h"
#include "frame/SceneController.h"
#include "sound/SoundRegistry.h"
#include "toolkit/MyUtil.h"

#include <algorithm>

namespace {

// Endings of stages 1 to 14, 200 in total; the tests' card numbers and percentages depend on these
// values.
constexpr int ENDING_COUNTS[] = {12, 12, 12, 12, 15, 12, 12, 17, 12, 14, 10, 11, 12, 37};

std::string stageFile() {
    using toolkit::MyUtil::xReplace;
    std::string file;
    int stageNo = 0;
    for (const int count : ENDING_COUNTS) {
        std::string endings;
        for (int endNo = 1; endNo <= count; ++endNo)
            endings += xReplace(R"(,"@": ["結末#-@", "講評#-@", )", "@", std::to_string(endNo)) +
                       std::to_string(std::min(endNo, 4)) + R"(, "", )" + (endNo % 2 ? "1" : "2") +
                       R"(, "言いわけ"])";
        // Endings already carry their number from @, while # is filled in last for the whole
        // stage. Ending 5 of stage 3 thus gets the title 結末3-5, rarity 4 and a 1 for its line.
        const std::string stage = R"(,
            "TextList#": {"#_1_01": ["やあ", "", "", 1, "", "serif"], "#_1_02": ["", "", "", "", "", "CLEAR", 1],
                          "#_15_01": ["ひみつ", "", "", 1, "", "serif"]},
            "BranchMap#": {"#_1_01": ["#_1_02"], "#_1_02": [], "#_15_01": ["#_1_02"]},
            "Prolog#": {"p_#_01": ["ある日", "", "", 0, "", "serif"]},
            "SerifEffect#": {}, "Etc#": {"titleR": ["#", "舞台"]},
            "BadDetails#": {)" + endings.substr(1) +
                                  "}";
        file += xReplace(stage, "#", std::to_string(++stageNo));
    }
    return "{" + file.substr(1) + "}";
}

} // namespace

MenuFixture::MenuFixture() {
    setStageFile(stageFile());
}

void MenuFixture::begin() {
    start();
    // Done after every start, so that a restarted game gets the empty scene too.
    services().sceneController.registScence(
        SceneId::PomriScene, [this] { return std::make_unique<frame::BaseScene>(services(), "CollectBack0"); });
}

// Adds marks and removes none. A count of 62 takes the 48 endings of stages 1 to 4 and 14 of stage
// 5.
void MenuFixture::seeEndings(int count) {
    int stageNo = 0;
    for (const int endings : ENDING_COUNTS) {
        ++stageNo;
        for (int endNo = 1; endNo <= endings && count > 0; ++endNo, --count)
            progress().setEndstatus(stageNo, endNo);
    }
}

void MenuFixture::tap(std::string_view path) {
    driver().tap(path);
    settle();
}

// Plays are logged by sound class, so the name is first looked up in SOUND_EFFECTS and has to be
// listed there.
int MenuFixture::timesPlayed(std::string_view sound) {
    const auto entry = std::ranges::find(sound::SOUND_EFFECTS, sound, &sound::SoundEntry::name);
    return static_cast<int>(std::ranges::count(platform().audio().played(), entry->soundClass));
}
