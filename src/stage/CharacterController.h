#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"
#include "script/Rows.h"
#include "toolkit/AnimationController.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace frame {
struct Services;
}

namespace stage {

class TalkTextManager;

/// The player's picture in one of `Pro`'s outfits.
std::string costumeName(int fashion);
/// Who stands in each slot when a stage begins.
std::array<std::string, script::CHARACTER_SLOTS> startingCast(int fashion, int stageNo);

/// Everything that a rollback needs to put one character back.
struct CharaLog {
    display::Point position;
    int animeFrame = 1;
    std::string images;
    int frame = 1;
    bool visible = true;
    double direction = 1;
    std::string defaultImages; ///< Empty unless `images` is a special picture.
    int defaultFrame = 1;
    int spNo = 0;
};

/// The characters as they stood at a choice.
struct CharaEffectLog {
    std::array<CharaLog, script::CHARACTER_SLOTS> slots{};
    int foregroundSPNo = 0;
};

/// Owns the four character slots: which picture each shows, and how they animate, move, bob and stack. The
/// effect rows of the stage file tell it what to do.
class CharacterController {
public:
    /// The slot clips by slot number; entry 0 is null.
    using Slots = std::array<display::Clip*, script::CHARACTER_SLOTS + 1>;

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

private:
    struct Slot {
        display::Clip* clip = nullptr;
        display::ClipPtr picture;
        /// What a special picture stands in for; null while the slot shows none.
        display::ClipPtr defaultPicture;
        int spNo = 0;
    };
    struct Move {
        display::Clip* clip;
        double startX;
        double goalX;
    };

    Slot& slotAt(int slot) { return slots_.at(static_cast<std::size_t>(slot - 1)); }
    void showPicture(Slot& slot, display::ClipPtr picture);
    void showPicture(Slot& slot, const std::string& name);
    void showSpecial(Slot& slot, int spNo);
    int inheritedFrame();
    void inheritFrame(int frame);

    void apply(const script::EffectRow& row);
    void animate(int slot, const std::string& label, bool loop);
    void addMove(const script::EffectRow& row, int frames);
    void stepMove();
    void finishMove();
    void stepSwim();
    void setWaiting(bool waiting);
    void restore(Slot& slot, const CharaLog& log);

    frame::Services& services_;
    std::array<Slot, script::CHARACTER_SLOTS> slots_;
    /// The slot last brought to the front.
    display::Clip* front_;
    /// The special picture on the player's slot that draws several characters; 0 for none.
    int foregroundSPNo_ = 0;
    /// Only one animation is watched at a time.
    std::optional<toolkit::AnimationController> charaAnime_;
    bool waiting_ = false;

    std::vector<Move> moves_;
    bool moving_ = false;
    int moveCount_ = 0;
    int moveFrames_ = 0;

    bool swimming_ = false;
    int swimCount_ = 0;

    CharaEffectLog start_;
};

} // namespace stage
