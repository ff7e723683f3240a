#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"

#include <array>
#include <string>

namespace frame {
struct Services;
}

namespace stage {

class TalkTextManager;

/// Everything that a rollback needs to put one character back.
struct CharaLog {
    display::Point position;
    int animeFrame = 1;
    std::string images;
    int frame = 1;
    bool visible = true;
    double direction = 1;
};

/// The characters as they stood at a choice.
struct CharaEffectLog {
    std::array<CharaLog, 5> slots; ///< By slot number; entry 0 is unused.
};

/// Owns the four character slots: which picture each shows, and how they animate, move, bob and stack. The
/// effect rows of the stage file tell it what to do.
class CharacterController {
public:
    /// The slot clips by slot number; entry 0 is null.
    using Slots = std::array<display::Clip*, 5>;

    CharacterController(frame::Services& services, const Slots& slots, int fashion, int stageNo);

    void play_loop();

    /// Applies a talk's effect rows in order.
    void setCharaEffects(const std::string& talkName, int stageNo);
    /// Lets a looping animation run out at its next stop.
    void charaAnimeStop();
    void thinkingCharaNormal();
    void thinkingCharaYoyu();
    /// Brings a slot to the front.
    void setCharaIndex(int slot);
    void setVisibleCharacters(bool visible);

    void setSPCharaImage(int slot, int spNo, int startFrame);
    void setSPForegroundCharaImage(int spNo, int charaNo, int childFrame);
    void setCloth(int slot, bool out = false);
    /// Puts back the picture that a special one replaced.
    void setDefaultCharaImage(int slot);
    void kanojoReLoad(int heroineNo);
    void oreReLoad(int fashion);

    /// Ends the wait and any move, and unpauses the talk window.
    void resetData();
    /// For a skip: undoes every effect row so far, but shows nobody who is hidden.
    void reset();
    CharaEffectLog getEffectLogArray() const;
    /// For a rollback. It also restores the special-picture records and ends a move and the wait for it.
    void setEffectLog(const CharaEffectLog& log);

    void finishAnimation();

    TalkTextManager* talkTextManager = nullptr;
    display::Clip* effectMC = nullptr;
    /// Called when the next animation ends.
    platform::Once<> finishFunc;
};

} // namespace stage
