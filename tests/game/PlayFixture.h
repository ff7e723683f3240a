#pragma once

#include "TestScript.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

/// The whole game on a script and pictures of the test's own, played with a finger.
///
/// The pictures are the backgrounds "Stage<N>Back", "Prolog<N>_1" and "Test_Back", "Item1" of four frames,
/// "WipeImage1", the escape of stage 1 with three spots, and the special escapes 1 (plain) and 2 (scrolling).
class PlayFixture : public support::GameFixture {
protected:
    using SceneId = frame::SceneId;
    using StageStatus = save::StageStatus;

    /// Starts the game on the script and stays at the title.
    void load(const TestScript& script);
    /// Goes on from there into the stage, from its curtain.
    void enter();
    /// Starts the script as after a retry, and waits for its first line.
    void play(const TestScript& script);
    /// Starts a replay of one ending of the loaded script.
    void replay(int endNo);

    /// Waits until the line stands in the talk window and a tap would go on.
    void expectLine(std::string_view text);
    /// Reads these lines in turn, each with a tap after it.
    void read(std::initializer_list<std::string_view> lines);
    /// Waits until a finger can reach it.
    void tapWhenReady(std::string_view path);
    void tapTalkArea() { tapWhenReady("dummyTalkButton"); }
    /// Picks an option by its text.
    void choose(std::string_view text);
    /// Waits until a result view's buttons work.
    void expectResult(const std::string& view, std::string_view title);
    /// Spends a ticket through the pop-up that this button opens.
    void rollBack(std::string_view button = "rollbackButton");

    display::Clip& clip(std::string_view path) { return *driver().node(path).asClip(); }
    /// The name of the background that shows.
    std::string picture() { return clip("backAnime.image").children().back()->asClip()->className(); }
    save::MyFileManager& progress() { return services().myFileManager; }
    int timesPlayed(const std::string& soundClass);
    bool isPlaying(const std::string& soundClass);

    int stageNo = 1;
};
