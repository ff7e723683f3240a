#pragma once

#include "frame/BaseScene.h"
#include "frame/SceneController.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

namespace frame {

using Calls = std::vector<std::string>;

/// A scene that notes its life cycle as "title _start" and the like.
class NotingScene : public BaseScene {
public:
    NotingScene(Services& services, std::string name, Calls& calls)
        : BaseScene(services, "NotingScene"), name_(std::move(name)), calls_(calls) {
        note("built");
    }

    void _start() override { note("_start"), BaseScene::_start(); }
    void play_loop() override { ++loops; }
    void _remove() override { note("_remove"); }
    void _delete() override { note("_delete"); }
    void _taiki() override { note("_taiki"); }
    void _fukki() override { note("_fukki"); }
    void _chudan() override { note("_chudan"), BaseScene::_chudan(); }
    void _active() override { note("_active"), BaseScene::_active(); }

    int loops = 0;

private:
    void note(const char* call) { calls_.push_back(name_ + " " + call); }

    std::string name_;
    Calls& calls_;
};

/// The real app around four noting scenes: "title", "play", "select" and "album".
class FrameFixture : public support::GameFixture {
protected:
    static constexpr SceneId TITLE = SceneId::TitleScene;
    static constexpr SceneId PLAY = SceneId::PomriScene;
    static constexpr SceneId SELECT = SceneId::StageSelectScene;
    static constexpr SceneId ALBUM = SceneId::CollectionScene;

    /// Runs the app up to its title, with nothing noted yet.
    void begin(platform::DeviceKind device = platform::DeviceKind::Linux) {
        options.device = platform::describeDevice(device);
        launch();
        services().library.addClips(
            R"({"NotingScene": {"children": [{"name": "spinner", "frames": 1000, "children": []}]}})");
        for (const auto& [id, name] :
             {std::pair{TITLE, "title"}, {PLAY, "play"}, {SELECT, "select"}, {ALBUM, "album"}})
            scenes().registScence(
                id, [this, name] { return std::make_unique<NotingScene>(services(), name, calls_); });
        waitForScene(TITLE);
        calls();
    }

    SceneController& scenes() { return services().sceneController; }
    NotingScene& current() { return dynamic_cast<NotingScene&>(*scenes().getStartScene()); }
    /// What was noted since the last look.
    Calls calls() { return std::exchange(calls_, {}); }

private:
    Calls calls_;
};

} // namespace frame
