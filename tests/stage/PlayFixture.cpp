/*
 * Starts the game with an empty stage file, hides what it put on the stage and lays the scene on
 * top, then helps tests to wait for a callback and to collect sounds.
 */
#include "stage/PlayFixture.h"

#include "script/Pro.h"

PlayFixture::PlayFixture() {
    setStageFile("{}");
    start();
    display::Clip& root = services().stage.root();
    for (const display::NodePtr& child : root.children())
        child->setVisible(false);
    root.addChild(scene);
    // Throws away the sounds of the start, so that a test hears just its own.
    heard();
}

display::Clip& PlayFixture::add(std::string_view clipName) {
    const display::ClipPtr clip = services().library.make(clipName);
    scene->addChild(clip);
    return *clip;
}

void PlayFixture::setScript(std::string_view json) {
    services().pro.stagesTextObject = script::StageFile::parse(json);
}

int PlayFixture::framesUntil(bool& flag) {
    return driver().waitUntil([&] { return std::exchange(flag, false); }, "the report");
}

std::vector<std::string> PlayFixture::heard() {
    std::vector<std::string> played = platform().audio().played();
    platform().audio().forget();
    return played;
}
