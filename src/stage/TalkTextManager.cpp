/*
 * Shows one line of talk at a time: setTalkText() clears the last line, sets up the speaker's name
 * and border, starts the small or the big writer and logs the line. play_loop() then types on and
 * shows the next mark once the awaited writer is done. While paused, neither the typing nor the
 * hold on taps moves on.
 */
#include "stage/TalkTextManager.h"

#include "display/TextField.h"
#include "frame/Services.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "script/Speaker.h"
#include "stage/TextLogController.h"
#include "toolkit/Settings.h"

#include <cstdio>

namespace stage {

namespace {

/// Taps are held back until this frame of a new line, so that a hasty one does not skip it.
constexpr int HOLD_FRAMES = 8;

constexpr double UP_Y = 630;
constexpr double DOWN_Y = 880;
constexpr double MINI_CLOSE_Y = 900;

/// The line that stands for singing too far off key to be written down.
constexpr std::string_view ONCHI = "onchi";

std::string colorText(display::Color color) {
    // Room for #, six digits and the closing zero. The mask keeps higher bits from adding digits;
    // 0x1290F8 becomes #1290F8.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", color & 0xFFFFFF);
    return text;
}

std::string withPlayerName(std::string body, const std::string& playerName) {
    constexpr std::string_view placeholder = script::Pro::REPLACE_TEXT_NAME;
    // Only the first placeholder is replaced, and a line without one passes unchanged.
    if (const auto at = body.find(placeholder); at != std::string::npos)
        body.replace(at, placeholder.size(), playerName);
    return body;
}

} // namespace

TalkTextManager::TalkTextManager(frame::Services& services, display::Clip& talk)
    : services_(services), talk_(talk), nextMark_(talk.node("canNextMark")), textWriter_(talk.text("talkText")),
      textBigWriter_(talk.text("bigTalkText")) {
    clearLine();
}

void TalkTextManager::play_loop() {
    if (paused_)
        return;
    hold_.tick();
    textWriter_.writeLoop();
    textBigWriter_.writeLoop();
    if (awaited_ && !awaited_->isStart()) {
        nextMark_.setVisible(true);
        awaited_ = nullptr;
    }
}

void TalkTextManager::setTalkText(const std::string& body, int speakerNo, bool isSelected) {
    // Chosen before clearLine(), which sets nextIsBig_ back to false. The hold likewise starts
    // after it, as clearLine() cancels a running one.
    toolkit::TextWrite& writer = nextIsBig_ ? textBigWriter_ : textWriter_;
    clearLine();
    hold_.start(HOLD_FRAMES);
    awaited_ = &writer;

    const script::Speaker& speaker = script::speakerOf(speakerNo);
    std::string label(speaker.label);
    // Each customer line takes the current number and raises it, so two in a row get different
    // labels.
    if (speakerNo == script::CharacterNo::CUSTOMER)
        label += std::to_string(nameCount++);
    showSpeaker(label, speaker);

    const std::string line = withPlayerName(body, services_.myFileManager.getPlayerName());
    writer.setWriteSpeed(1);
    if (line == ONCHI) {
        talk_.node("onchiText").setVisible(true);
    } else {
        writer.setColor(line, colorText(speaker.color));
        writer.addText(line);
        writer.writeStart();
    }

    if (textLogCon)
        textLogCon->setTextsLog(label, line, isSelected ? LogTextTag::SELECTED_TEXT : LogTextTag::PLANE_TEXT);
}

void TalkTextManager::showSpeaker(const std::string& label, const script::Speaker& speaker) {
    display::TextField& name = talk_.text("nameText");
    name.setTextColor(speaker.color);
    name.setText(label);
    name.setVisible(true);

    display::Clip& border = talk_.clip("talkLine");
    border.gotoAndStop(speaker.frame);
    border.setVisible(speaker.frame > 0);
    border.node("nameTag").setVisible(!label.empty());
}

bool TalkTextManager::isWriting() {
    // During the hold a tap is told that the line is being written, but the text is not completed.
    // After it, a call completes the text and returns whether it was still being typed, which is
    // read before textAllWrite() can change it.
    if (hold_.running())
        return true;
    const bool typing = textWriter_.isStart();
    textWriter_.textAllWrite();
    return typing;
}

void TalkTextManager::clearLine() {
    hold_.cancel();
    awaited_ = nullptr;
    nextIsBig_ = false;
    for (toolkit::TextWrite* writer : {&textWriter_, &textBigWriter_}) {
        writer->clearColor();
        writer->clearText();
    }
    for (const char* name : {"nameText", "talkLine", "canNextMark", "onchiText"})
        talk_.node(name).setVisible(false);
}

void TalkTextManager::visibleNextMark() {
    // Hides the mark. Forgetting the awaited writer as well keeps play_loop() from showing it
    // again when the typing ends.
    awaited_ = nullptr;
    nextMark_.setVisible(false);
}

void TalkTextManager::setVisibleTalkMC(bool visible) {
    talk_.setVisible(visible);
}

void TalkTextManager::setWriteSpeed(int framesPerCharacter) {
    // Call this after setTalkText(), which puts the speed of the writer it uses back to 1.
    textWriter_.setWriteSpeed(framesPerCharacter);
}

void TalkTextManager::setUpPosition() {
    place(UP_Y, false);
}

void TalkTextManager::setDownPosition() {
    place(DOWN_Y, true);
}

void TalkTextManager::setMiniCloseDownPosition() {
    place(MINI_CLOSE_Y, false);
}

void TalkTextManager::place(double baseY, bool withBack) {
    // With a footer of 50 the down position becomes 880 + 50 = 930; that position alone shows the
    // back.
    talk_.setY(baseY + services_.settings.fit().footer);
    talk_.node("back").setVisible(withBack);
}

} // namespace stage
