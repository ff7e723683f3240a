#pragma once

#include "frame/SceneId.h"
#include "playthrough/Reader.h"

#include <span>

namespace playthrough {

/// Someone who sets out to see every ending. The stage file tells them which way to go; all that they do is
/// done with a finger. Whatever does not happen as it should throws `driver::Failure`.
class Player {
public:
    /// Takes the game up as it stands; `goToStageSelect` finds the way from there.
    Player(platform::HeadlessPlatform& platform, frame::Services& services);

    Onlooker onlooker;

    /// Plays and replays every ending of every stage, in the order that the game opens them, and answers how
    /// many that was. A stage that never opens is a failure.
    int playGame();
    /// Reaches each ending of an open stage that is not yet seen, takes every other branch, then replays them
    /// all from the collection.
    void playStage(int stageNo);
    /// From stage select to the ending and back, checking what was recorded.
    void playEnding(int stageNo, int endNo);

    /// From wherever the game stands, by the ways out that the screen offers.
    void goToStageSelect();
    /// From stage select.
    void goToCollection();

private:
    void playRoute(int stageNo, const Route& route);
    void startStage(int stageNo);
    void checkRecord(int stageNo, int endNo, script::TalkClass result) const;
    void replayStage(int stageNo);
    void replayEnding(int stageNo, int endNo);
    /// Taps the first of the buttons that can be tapped; false if none can.
    bool tapAny(std::span<const char* const> buttons);
    /// Closes whatever lies over a screen, until the button on it can be tapped.
    void uncover(std::string_view button);
    void waitForScene(frame::SceneId id);
    void waitForAnyScene();
    void tapWhenReady(std::string_view path);
    bool isOn(frame::SceneId id) const;
    bool isOpen(int stageNo) const;

    platform::HeadlessPlatform& platform_;
    frame::Services& services_;
    driver::Driver driver_;
    std::set<std::string> rolledBack_;
};

} // namespace playthrough
