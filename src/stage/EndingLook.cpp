/*
 * Builds the picture, the running number and the title text by which an ending is shown.
 */
#include "stage/EndingLook.h"

#include "display/ClipLibrary.h"
#include "display/TextField.h"
#include "script/Pro.h"
#include "toolkit/MyUtil.h"

namespace stage {
namespace {

constexpr double END_IMAGE_WIDTH = 640;
constexpr int RUNNING_NUMBER_DIGITS = 3;

} // namespace

display::ClipPtr makeEndImage(display::ClipLibrary& library, int stageNo, int endNo, double width) {
    // Stage 2 and ending 5 ask the library for EndImage2_5.
    const std::string name = "EndImage" + std::to_string(stageNo) + "_" + std::to_string(endNo);
    // A width of 384 gives a scale of 384 / 640 = 0.6.
    display::ClipPtr picture = library.make(name);
    // Not setWidth: the bounds include all that the picture's mask cuts away.
    picture->setScale(width / END_IMAGE_WIDTH);
    return picture;
}

// If overHeadForEnd returns 12, ending 3 becomes 15 and is written as 015.
std::string runningNumber(const script::Pro& pro, int stageNo, int endNo) {
    return toolkit::MyUtil::formatZero(pro.overHeadForEnd(stageNo) + endNo, RUNNING_NUMBER_DIGITS);
}

void letterEnding(const display::Clip& info, const script::Pro& pro, int stageNo, int endNo) {
    info.text("numberText").setText("No." + runningNumber(pro, stageNo, endNo));
    info.text("titleText").setText(pro.stage(stageNo).ending(endNo)[script::EndingList::TITLE].text());
}

// Joins the two fields without a space, just as they stand, so letterEnding must have filled the
// clip first.
std::string endingShareText(const display::Clip& info) {
    return info.text("numberText").text() + info.text("titleText").text();
}

} // namespace stage
