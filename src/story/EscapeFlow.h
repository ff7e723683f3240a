#pragma once

#include "stage/EscapeController.h"

namespace story {

class Narrator;

/// Leads the story through an escape: it fades to the picture, speaks over it, answers a miss, and goes on
/// from the spot that the player finds.
class EscapeFlow {
public:
    explicit EscapeFlow(Narrator& narrator) : narrator_(narrator) {}

    /// Runs an escape row of either kind.
    void runEscapeRow();
    /// True while a picture is up, so that a talk tap belongs to `reselect` and not to a row.
    bool isSearching() const;
    /// Puts the talk window away and lets the player search again.
    void reselect();

private:
    stage::EscapeController& controller() const;
    void setEscapeInfo();
    void enableEscape();
    void aimReplay();
    void speakOverPicture();
    void missSelected();
    stage::SpotAnswer startCloseEscape(int spot);
    void middleCloseEscape(int spot);
    void finishCloseEscape();

    Narrator& narrator_;
    bool special_ = false;
    int escapeNo_ = 0;
    /// The escape broke into the talk between two rounds, and goes back to it, so that the talk's end still
    /// brings the next round.
    bool betweenRounds_ = false;
};

} // namespace story
