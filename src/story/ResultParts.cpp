/*
 * Letters a name plate by colouring one text field for the kind of result and then swapping its
 * placeholders for number and title.
 */
#include "story/ResultParts.h"

#include "display/TextField.h"
#include "toolkit/TextReplace.h"

namespace story {

namespace {

// A draw shares the colour of a miss, and a kind without a case, a clear among them, gets white.
display::Color nameColor(script::ResultStatus kind) {
    switch (kind) {
    case script::ResultStatus::NORMAL:
        return 0xFFBD00;
    case script::ResultStatus::MISS:
    case script::ResultStatus::DRAW:
        return 0x7E83FF;
    default:
        return 0xFFFFFF;
    }
}

} // namespace

void letterStageName(display::Clip& holder, script::ResultStatus kind, const std::string& number,
                     const std::string& title) {
    display::TextField& field = holder.text("stageNameAnime.stageNo.stageNoText");
    field.setTextColor(nameColor(kind));
    toolkit::TextReplace(field).replace({{"NO:", number}, {"TITLE:", title}});
}

} // namespace story
