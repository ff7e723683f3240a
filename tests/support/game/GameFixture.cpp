/*
 * Runs the whole game for a test, one launch at a time, from options that can be changed between
 * launches. Launching replaces the current run with a new platform, game and driver, and starting
 * also waits for the title. Progress carries over between launches because the constructor sets
 * one storage folder for them.
 */
#include "support/game/GameFixture.h"

#include "frame/SceneController.h"
#include "platform/desktop/DefaultFolders.h"

#include <fstream>

namespace support {

namespace fs = std::filesystem;

GameRig::Run::Run(const platform::HeadlessOptions& options, const toolkit::Settings& settings)
    : platform(sharingGraphics(options)), main(platform, settings), driver(platform, main.stage()) {}

GameRig::GameRig() {
    options.storageDir = storage_.path();
}

void GameRig::setStageFile(std::optional<std::string_view> text) {
    // The first call mirrors the install folder with links but makes textfile a real, empty
    // folder, so writing stages.txt leaves the installed one alone.
    if (options.installDir != install_.path()) {
        options.installDir = install_.path();
        for (const auto& entry : fs::directory_iterator(platform::defaultInstallDir()))
            if (entry.path().filename() != "textfile")
                fs::create_symlink(entry.path(), install_.path() / entry.path().filename());
        fs::create_directory(install_.path() / "textfile");
    }
    const fs::path file = install_.path() / "textfile" / "stages.txt";
    if (text)
        std::ofstream(file, std::ios::binary) << *text;
    else
        fs::remove(file);
}

void GameRig::launch() {
    run_.emplace(options, settings);
}

void GameRig::start() {
    launch();
    waitForScene(frame::SceneId::TitleScene);
}

void GameRig::restart() {
    platform().close();
    start();
}

void GameRig::waitForScene(frame::SceneId id) {
    driver().waitUntil(
        [&] {
            // Ends the wait as soon as the game has exited, and passes its warnings on.
            if (platform().system().exitCode)
                throw driver::Failure("the game has quit: " +
                                      testing::PrintToString(platform().system().warnings));
            return scene() == id && !driver().find("Loading");
        },
        frame::sceneName(id));
}

void GameRig::goTo(frame::SceneId id) {
    services().sceneController.toScene(id, false);
    waitForScene(id);
}

std::optional<frame::SceneId> GameRig::scene() {
    return services().sceneController.getStartClass();
}

} // namespace support
