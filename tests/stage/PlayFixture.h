#pragma once

#include "display/TextField.h"
#include "support/game/GameFixture.h"

#include <gmock/gmock.h>

/// The running game with a bare scene in place of the title, on which a test sets up the controllers it needs.
class PlayFixture : public support::GameFixture {
protected:
    PlayFixture();

    /// Makes a clip and puts it at the front of the scene.
    display::Clip& add(std::string_view clipName);
    void setScript(std::string_view json);

    /// Has the controllers stepped every frame, in this order.
    template <class... Controllers>
    void drive(Controllers&... controllers) {
        steps_.push_back(platform().loop().frame.connect([&] { (controllers.play_loop(), ...); }));
    }

    void frames(int count = 1) { driver().frames(count); }
    /// The number of frames until the flag is set. It is cleared again.
    int framesUntil(bool& flag);
    /// The sounds since the last call.
    std::vector<std::string> heard();

    display::ClipPtr scene = display::Clip::create("scene");

private:
    std::vector<platform::Connection> steps_;
};
