/*
 * Plays the whole game or a single stage without a window and, if asked, collects pictures of it
 * on numbered contact sheets. The player reports what it meets to an onlooker, which hands it to
 * Proofs; each sheet is written when it is full, and the last one at the end or on a failure.
 */
#include "app/Main.h"
#include "playthrough/Player.h"
#include "save/MyFileManager.h"
#include "tool/Commands.h"
#include "tool/ContactSheet.h"

#include <iostream>

namespace tool {

namespace {

struct PlaythroughOptions {
    int stageNo = 0;
    std::string shots;
    double scale = 0.4;
};

/// Collects one picture of everything that the player reads, on numbered sheets.
class Proofs {
public:
    // Keeps references to both, so the options and the stage must outlive it.
    Proofs(const PlaythroughOptions& options, display::Stage& stage) : options_(options), stage_(stage) {}

    void add(const std::string& key, const std::string& caption) {
        // A key seen before adds no picture, so the number of keys equals the number of pictures,
        // and every 21st fills a sheet.
        if (!seen_.insert(key).second)
            return;
        sheet_.add(stage_.snapshot(stage_.root(), AREA, options_.scale), caption);
        if (seen_.size() % (COLUMNS * ROWS) == 0)
            flush();
    }

    void flush() {
        if (sheet_.empty())
            return;
        // Adding 1000 and dropping the first digit pads to three digits: sheet 7 becomes 1007 and
        // then 007.
        const std::string number = std::to_string(1000 + ++sheets_).substr(1);
        const platform::Path file = platform::Path(options_.shots) / ("sheet" + number + ".png");
        // The exchange leaves an empty sheet behind for the next pictures.
        studio_.savePng(std::exchange(sheet_, {}).draw(studio_, COLUMNS, 0), file);
        std::cout << file.string() << '\n';
    }

private:
    static constexpr display::Rect AREA{0, 40, 640, 1000};
    static constexpr std::size_t COLUMNS = 7;
    static constexpr std::size_t ROWS = 3;

    const PlaythroughOptions& options_;
    display::Stage& stage_;
    Studio studio_;
    ContactSheet sheet_;
    std::set<std::string> seen_;
    int sheets_ = 0;
};

void playThrough(const PlaythroughOptions& options) {
    platform::HeadlessPlatform platform;
    app::Main game(platform);
    playthrough::Player player(platform, game.services());
    Proofs proofs(options, game.stage());
    // Without a folder nothing is collected, and the calls to flush do nothing.
    if (!options.shots.empty())
        player.onlooker = [&proofs](const auto& key, const auto& caption) { proofs.add(key, caption); };

    try {
        if (options.stageNo == 0) {
            player.playGame();
        } else {
            game.services().myFileManager.setStagesStatus(options.stageNo, save::StageStatus::YET_ENTER);
            player.goToStageSelect();
            player.playStage(options.stageNo);
        }
    } catch (const std::exception&) {
        // Adds the screen as it was at the failure, and the flush writes the unfinished sheet
        // before the exception goes on.
        platform::callCopy(player.onlooker, "the failure", "FAILED HERE");
        proofs.flush();
        throw;
    }
    proofs.flush();
    std::cout << "Every ending was reached and replayed, in " << platform.loop().frameCount() << " frames.\n";
}

} // namespace

void playthroughCommand(Command command) {
    const auto options = std::make_shared<PlaythroughOptions>();
    command.option("--stage", options->stageNo, "Only this stage, opened by hand; otherwise the whole game");
    command.option("--shots", options->shots, "A folder for sheets with a picture of every line");
    command.option("--scale", options->scale, "The size of those pictures");
    command.run([options] { playThrough(*options); });
}

} // namespace tool
