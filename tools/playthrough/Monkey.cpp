/*
 * Plays the game headlessly with random input drawn from one seeded generator, then hands it to a
 * careful player who must still finish a stage. runMonkey derives device, screen and server mood
 * from the seed, launches the game and lets Monkey act until the frames are spent or the game
 * quits. Storage and generator outlive a launch, so a relaunch finds the same files and goes on
 * with the same random sequence. The misbehaving Server draws from that generator too, so one more
 * or one fewer draw anywhere changes everything after it.
 */
#include "playthrough/Monkey.h"

#include "app/Main.h"
#include "platform/Url.h"
#include "playthrough/Player.h"
#include "save/MyFileManager.h"
#include "script/Pro.h"
#include "server/SampleSite.h"

namespace playthrough {

using platform::WebResponse;

namespace {

// runMonkey casts a number to this, so the order counts: 0 is Absent, 1 Working, 2 Misbehaving. A
// mood added here also needs a larger MONKEY_SETTINGS.
enum class ServerMood { Absent, Working, Misbehaving };
constexpr int DEVICE_KINDS = 4;

constexpr const char* HOST = "monkey.test";
constexpr platform::Size SCREENS[] = {{640, 1120}, {1080, 2340}, {1536, 2048}};
/// A moment, just short of the return to the title, just past it, and overnight.
constexpr int ABSENCES[] = {1, 5, 899, 901, 90'000};

/// The maker's server without a network, so that its answers come at the same moment in every run.
class Server {
public:
    Server(platform::Graphics& graphics, ServerMood mood, platform::Random& random)
        : site_(graphics), mood_(mood), random_(random) {}

    std::optional<WebResponse> answer(const std::string& url) {
        const std::size_t path = std::min(url.find('/', url.find("//") + 2), url.size());
        const std::size_t query = std::min(url.find('?', path), url.size());
        const auto keys = platform::parseQuery(url.substr(std::min(query + 1, url.size())));
        const server::Answer sample =
            site_.answer(url.substr(path, query - path), keys.value_or(server::SampleSite::Query{}));
        WebResponse response;
        response.status = sample.status;
        response.body = sample.body;

        // Only a misbehaving server draws a number here. Of the eight values, 0 to 4 each spoil
        // the answer in their own way, while 5 to 7 fall to the default and leave it whole.
        switch (mood_ == ServerMood::Misbehaving ? random_.between(0, 7) : -1) {
        case 0:
            return std::nullopt;
        case 1:
            return WebResponse{};
        case 2:
            response.status = 500;
            break;
        case 3:
            response.body.resize(response.body.size() / 2);
            break;
        case 4:
            // About one byte in ten is replaced, so the length stays right while the content does
            // not.
            for (char& byte : response.body)
                byte = random_.between(0, 9) == 0 ? static_cast<char>(random_.between(0, 255)) : byte;
            break;
        default:
            break;
        }
        return response;
    }

private:
    server::SampleSite site_;
    ServerMood mood_;
    platform::Random& random_;
};

// Collects depth first, a clip before its children. A child that is hidden or out of frame is left
// out with everything inside it. The pointers are borrowed from the display tree, so use them
// before another frame runs.
void collectButtons(display::Clip& clip, std::vector<display::Node*>& buttons) {
    for (const display::NodePtr& child : clip.children()) {
        if (!child->visible() || !child->inFrame())
            continue;
        if (child->hasPointerListeners())
            buttons.push_back(child.get());
        if (child->asClip())
            collectButtons(*child->asClip(), buttons);
    }
}

class Monkey {
public:
    Monkey(platform::HeadlessPlatform& platform, display::Stage& stage, platform::Random& random)
        : platform_(platform), stage_(stage), driver_(platform, stage), random_(random) {}

    void act() {
        // Out of 1000 draws, 1 to 4 leave the game, 5 and 6 dawdle, 7 to 60 drag, 61 to 300 tap a
        // button and the rest tap anywhere. The same number decides on a second tap: 70 taps the
        // same point twice, 75 goes on to some button, and 71 taps once.
        const int whim = random_.between(1, 1000);
        if (whim <= 4) {
            platform_.deactivate();
            platform_.clock().skipWallSeconds(ABSENCES[random_.between(0, std::size(ABSENCES) - 1)]);
            driver_.millis(random_.between(0, 12'000));
            platform_.activate();
        } else if (whim <= 6) {
            driver_.frames(random_.between(100, 1600));
        } else if (whim <= 60) {
            const driver::Point from = anywhere();
            const driver::Point to = anywhere();
            driver_.dragFrom(from, {to.x - from.x, to.y - from.y}, random_.between(1, 12));
        } else {
            const driver::Point point = whim <= 300 ? onAButton() : anywhere();
            driver_.tapAt(point);
            if (whim % 5 == 0) {
                driver_.frames(random_.between(0, 2));
                driver_.tapAt(whim % 2 == 0 ? point : onAButton());
            }
        }
        driver_.frames(random_.between(0, 14));
    }

private:
    driver::Point within(const display::Rect& area) {
        // A braced list is evaluated from left to right, so x always takes the first draw and y
        // the second. Function arguments would not promise that order, and a seed could then play
        // differently.
        return {area.x + random_.next() * area.width, area.y + random_.next() * area.height};
    }

    driver::Point anywhere() { return within(stage_.visibleArea()); }

    /// Whether or not something covers it.
    driver::Point onAButton() {
        std::vector<display::Node*> buttons;
        collectButtons(stage_.root(), buttons);
        if (buttons.empty())
            return anywhere();
        const display::Node& button = *buttons[random_.between(0, static_cast<int>(buttons.size()) - 1)];
        // Only the part of the button on the visible screen is aimed at, so one that hangs over
        // the edge can still be hit.
        return within(button.globalBounds().intersection(stage_.visibleArea()));
    }

    platform::HeadlessPlatform& platform_;
    display::Stage& stage_;
    driver::Driver driver_;
    platform::Random& random_;
};

} // namespace

void runMonkey(std::uint64_t seed, std::int64_t frames) {
    // Seed 7 gives device kind 3, mood 7 / 4 = 1 (Working) and screen 1. Since 12 is also a
    // multiple of the three screens, a pairing of device and mood comes with the same screen every
    // time.
    const auto kind = static_cast<platform::DeviceKind>(seed % DEVICE_KINDS);
    const auto mood = static_cast<ServerMood>(seed % MONKEY_SETTINGS / DEVICE_KINDS);
    const platform::TemporaryFolder storage;
    platform::Random random(seed);
    const platform::DeviceInfo device = platform::describeDevice(kind, SCREENS[seed % std::size(SCREENS)]);
    toolkit::Settings settings;
    if (mood != ServerMood::Absent)
        settings.domain = settings.push_domain = HOST;

    // On Android the game quits by itself after a long absence, and is then launched again.
    for (std::int64_t framesLeft = frames;;) {
        platform::HeadlessPlatform platform({.device = device, .storageDir = storage.path(), .seed = seed});
        Server server(platform.graphics(), mood, random);
        // Set before the game is built, so that requests made while it starts are answered too.
        // The lambda borrows the server, which is declared before the game and therefore outlives
        // it.
        if (mood != ServerMood::Absent)
            platform.web().answer = [&server](const std::string& url) { return server.answer(url); };
        app::Main game(platform, settings);
        save::MyFileManager& progress = game.services().myFileManager;
        // Runs on each launch, so a relaunch also puts every stage back to this status, whatever
        // was reached before.
        for (int stageNo = 1; stageNo <= script::Pro::MAX_STAGE_COUNT; ++stageNo)
            progress.setStagesStatus(stageNo, save::StageStatus::YET_ENTER);
        progress.setLastStageNo(random.between(1, script::Pro::MAX_STAGE_COUNT));

        Monkey monkey(platform, game.stage(), random);
        // The limit is checked between acts, so the last act may run past it.
        while (platform.loop().frameCount() < framesLeft && !platform.system().exitCode)
            monkey.act();
        // Only an exit with code 0 on Android counts as a normal quit. The frames already played
        // are taken off. If none are left, the next launch skips the random play and goes straight
        // to the careful player.
        if (const auto exitCode = platform.system().exitCode) {
            if (*exitCode != 0 || !device.isAndroid())
                throw driver::Failure("the game quit with code " + std::to_string(*exitCode));
            framesLeft -= platform.loop().frameCount();
            continue;
        }

        Player player(platform, game.services());
        // An open hidden story would take the place of stage select.
        progress.setHiddenStageFlg(false);
        player.goToStageSelect();
        player.playEnding(1, random.between(1, game.services().pro.stage(1).endingCount()));
        return;
    }
}

} // namespace playthrough
