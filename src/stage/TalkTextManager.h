#pragma once

#include "display/Clip.h"
#include "toolkit/FrameCountdown.h"
#include "toolkit/TextWrite.h"

#include <string>

namespace frame {
struct Services;
}
namespace script {
struct Speaker;
}

namespace stage {

class TextLogController;

/// Drives the talk window. It labels and colours each line by its speaker, types it out, holds taps back while
/// the line is fresh, and hands every line to the talk log.
class TalkTextManager {
public:
    TalkTextManager(frame::Services& services, display::Clip& talk);

    void play_loop();

    /// Sends the next line, and only that one, to the big writer.
    void nextTalkBigSet() { nextIsBig_ = true; }
    /// `speaker` is a speaker number. `isSelected` logs the line as an option that the player chose.
    void setTalkText(const std::string& body, int speaker, bool isSelected = false);
    /// Asked on every tap: true while the line holds taps back. A normal line still being typed is completed.
    bool isWriting();
    /// Drops the line with its hold and its typing, so that the next row is not refused. For a skip or a
    /// rollback.
    void clearLine();

    /// Hides the next mark until the next line.
    void visibleNextMark();
    void setVisibleTalkMC(bool visible);
    void setPause(bool paused) { paused_ = paused; }
    void setWriteSpeed(int framesPerCharacter);

    void setUpPosition();
    void setDownPosition();
    void setMiniCloseDownPosition();

    TextLogController* textLogCon = nullptr;
    /// The number in the next customer's label.
    int nameCount = 1;

private:
    void showSpeaker(const std::string& label, const script::Speaker& speaker);
    void place(double baseY, bool withBack);

    frame::Services& services_;
    display::Clip& talk_;
    display::Node& nextMark_;
    toolkit::TextWrite textWriter_;
    toolkit::TextWrite textBigWriter_;
    /// The writer that the next mark waits for.
    const toolkit::TextWrite* awaited_ = nullptr;
    toolkit::FrameCountdown hold_;
    bool paused_ = false;
    bool nextIsBig_ = false;
};

} // namespace stage
