#pragma once

#include "platform/Callback.h"
#include "stage/CharacterController.h"
#include "story/Narrator.h"

#include <string>
#include <vector>

namespace story {

class ResultStarter;

/// Offers the choices of a story, notes how the stage looked at each, and for one ticket takes the player back
/// to the last.
class ChoiceFlow {
public:
    ChoiceFlow(Narrator& narrator, ResultStarter& results) : narrator_(narrator), results_(results) {}

    /// Runs an option row: it opens the choice, or in a replay is simply spoken.
    void runOptionRow();

    bool canRollBack() const { return !checkpoints_.empty(); }
    /// False, with no ticket spent, when there is no choice to go back to.
    bool startRollback();

    /// Asks the scene to take its film strips back from a result view.
    platform::Callback resetFilmPosition;

private:
    /// The stage at the moment of a choice.
    struct Checkpoint {
        std::string question; ///< The row that leads up to the options again.
        StoryStatus status = StoryStatus::VS_TALK;
        stage::CharaEffectLog characters;
        std::string background;
        int backgroundFrame = 1;
        std::string music;
        int logCount = 0;
        int item = 0;
        bool inset = false;
    };

    void offerChoice();
    void replayOption();
    void selectedSelection(int selectNo);
    Checkpoint checkpoint() const;
    void spendTicket();
    void restoreScene(const Checkpoint& saved);
    void setPrevStory();
    void finishRollback();

    Narrator& narrator_;
    ResultStarter& results_;
    std::vector<Checkpoint> checkpoints_;
};

} // namespace story
