#pragma once

#include "frame/SceneId.h"
#include "playthrough/Reader.h"

namespace playthrough {

/// Someone who sets out to see every ending. The stage file tells them which way to go; all that they do is
/// done with a finger. Whatever does not happen as it should throws `driver::Failure`.
class Player {
public:
    /// The game has just been launched, or stands on the title or on stage select.
    Player(platform::HeadlessPlatform& platform, frame::Services& services);

    Onlooker onlooker;

    /// Plays and replays every ending of every stage, in the order that the game opens them, and answers how
    /// many that was. A stage that never opens is a failure.
    int playGame();
    /// Reaches each ending of an open stage that is not yet seen, then replays them all from the collection.
    void playStage(int stageNo);
    /// From stage select to the ending and back, checking what was recorded.
    void playEnding(int stageNo, int endNo);

    /// Waits until the title has started, if it has not, and goes on to stage select.
    void goToStageSelect();
    /// From stage select.
    void goToCollection();

private:
    void startStage(int stageNo);
    void checkRecord(int stageNo, int endNo, script::TalkClass result) const;
    void replayStage(int stageNo);
    void replayEnding(int stageNo, int endNo);
    /// Closes whatever stage select has put up by itself.
    void dismissPopUps();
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
