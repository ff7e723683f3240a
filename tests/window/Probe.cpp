// A window that says on standard output what happens to it, for the script beside this file to check. It shows
// a white stage with a red button whose top left corner is at (400, 800).

#include "display/Shape.h"
#include "display/Stage.h"
#include "platform/desktop/DesktopPlatform.h"

#include <iostream>

using namespace display;

int main(int, char** argv) {
    platform::DesktopPlatform desktop({.title = "probe", .storageDir = argv[1]});
    Stage stage(desktop, {640, 1120});
    const auto button = std::make_shared<Box>(Rect{400, 800, 60, 60}, 0xFF0000);
    stage.root().addChild(std::make_shared<Box>(Rect{0, 0, 640, 1120}, 0xFFFFFF));
    stage.root().addChild(button);

    const auto say = [](const std::string& line) { std::cout << line << std::endl; };
    platform::System& system = desktop.system();
    const platform::Connection listeners[] = {
        button->onPointer(PointerPhase::Click,
                          [&](const PointerEvent&) {
                              say("click");
                              system.openUrl("https://example.com/?a=$(b); c");
                          }),
        system.activated.connect([&] {
            desktop.loop().setFrameRate(platform::Loop::DEFAULT_FRAME_RATE);
            say("activate");
        }),
        system.deactivated.connect([&] {
            desktop.loop().setFrameRate(0);
            say("deactivate");
        }),
        system.exiting.connect([&] { say("exiting"); }),
        desktop.loop().afterFrame.connect([&] {
            if (desktop.loop().frameCount() == 2)
                say("running");
        }),
    };
    return desktop.run();
}
