/*
 * Draws chosen moments of clips onto one contact sheet, and separately checks clips for faults.
 * For a sheet, the options become a flat list of shots, one for each combination of clip, frame
 * and time. A single area is then worked out from the whole list, and each shot is drawn over that
 * same area, so the list must be complete before the area is chosen. Both commands expand name
 * patterns through Studio and report failure by throwing.
 */
#include "display/Error.h"
#include "display/Words.h"
#include "tool/Commands.h"
#include "tool/ContactSheet.h"

#include <iostream>

namespace tool {

namespace {

/// Without `--area`, no more of a clip than this is shown: focus lines and covers reach much further.
constexpr display::Rect WIDEST_VIEW{-1000, -1400, 2000, 2800};

struct SheetOptions {
    std::vector<std::string> names;
    std::string output = "sheet.png";
    std::string frames;
    std::string times;
    std::string area;
    std::string background = "#fdf0e2";
    std::string installDir;
    double scale = 1;
    int columns = 0;
};

struct Shot {
    display::ClipPtr clip;
    std::string caption;
};

// Gives at least one entry. When nothing is chosen, or "labels" is asked of a clip that has none,
// the one entry is an empty string, which addShots takes as the clip as made, without a jump.
// Frame numbers count from 1 and are passed on as text, just like labels.
std::vector<std::string> chosenFrames(const display::Clip& clip, const std::string& choice) {
    std::vector<std::string> frames;
    if (choice == "all") {
        for (int frame = 1; frame <= clip.totalFrames(); ++frame)
            frames.push_back(std::to_string(frame));
    } else if (choice == "labels") {
        for (const auto& [label, frame] : clip.labels())
            frames.push_back(label);
    } else {
        for (const std::string_view frame : display::splitWords(choice, ","))
            frames.emplace_back(frame);
    }
    return frames.empty() ? std::vector<std::string>(1) : frames;
}

// Times run inside frames: frames 1,5 with times 0,6 give shots 1 +0, 1 +6, 5 +0 and 5 +6. Without
// times, a single 0 stands in, so there is one shot per frame and its caption gets no suffix.
void addShots(Studio& studio, const std::string& name, const SheetOptions& options, std::vector<Shot>& shots) {
    const auto times = display::splitWords(options.times.empty() ? std::string_view("0") : options.times, ",");
    for (const std::string& frame : chosenFrames(*studio.clips.make(name), options.frames)) {
        for (const std::string_view time : times) {
            // A clip is made for each shot instead of playing the last one further, so times count
            // from the chosen frame and do not add up: 0,6,12 advances three clips by 0, 6 and 12
            // frames.
            Shot shot{studio.clips.make(name), name + " " + frame};
            if (!frame.empty())
                shot.clip->gotoAndPlay(frame);
            for (int passed = 0; passed < display::requireNumber(time); ++passed)
                shot.clip->advance();
            if (!options.times.empty())
                shot.caption.append(" +").append(time);
            shots.push_back(std::move(shot));
        }
    }
}

display::Rect areaOf(const std::vector<Shot>& shots, const std::string& given) {
    if (given.empty()) {
        display::Rect area;
        for (const Shot& shot : shots)
            area = area.united(shot.clip->localBounds());
        // The joined bounds are cut to WIDEST_VIEW before the margin is added, so the result can
        // reach slightly past that limit.
        return display::toRect(display::enclosingPixels(area.intersection(WIDEST_VIEW).grown(4)));
    }
    std::vector<double> n;
    for (const std::string_view number : display::splitWords(given, ","))
        n.push_back(display::requireNumber(number));
    // The count is tested first, so n[2] and n[3] are read only when they exist. X and Y may be
    // negative, as in -320,-50,640,100, but a width or height of 0 is refused.
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
        throw std::runtime_error("--area takes X,Y,WIDTH,HEIGHT");
    return {n[0], n[1], n[2], n[3]};
}

void makeSheet(const SheetOptions& options) {
    if (options.names.empty() || options.scale <= 0)
        throw std::runtime_error("name at least one clip, and a scale above 0");
    Studio studio(options.installDir);
    std::vector<Shot> shots;
    for (const std::string& name : studio.clipsMatching(options.names))
        addShots(studio, name, options, shots);

    const display::Rect area = areaOf(shots, options.area);
    ContactSheet sheet;
    for (const Shot& shot : shots)
        sheet.add(studio.stage.snapshot(*shot.clip, area, options.scale), shot.caption);
    studio.savePng(sheet.draw(studio, options.columns, display::requireColor(options.background)),
                   options.output);
}

} // namespace

void sheetCommand(Command command) {
    const auto options = std::make_shared<SheetOptions>();
    command.option("clips", options->names, "Names of clips; * stands for any characters");
    command.option("-o,--output", options->output, "The PNG file to write");
    command.option("--frames", options->frames, "all, labels, or frames and labels between commas");
    command.option("--times", options->times,
                   "Let it play on for each of these numbers of frames, as in 0,6,12");
    command.option("--area", options->area, "X,Y,WIDTH,HEIGHT in the clip's own units (write --area=-320,...)");
    command.option("--scale", options->scale, "Pixels for one unit");
    command.option("--columns", options->columns, "Pictures in a row");
    command.option("--background", options->background, "The colour behind each picture");
    command.option("--install-dir", options->installDir, "The folder that holds clips/ and art/");
    command.run([options] { makeSheet(*options); });
}

void checkCommand(Command command) {
    const auto patterns = std::make_shared<std::vector<std::string>>();
    command.option("clips", *patterns, "Names of clips; * stands for any characters. All of them if left out");
    command.run([patterns] {
        Studio studio;
        int faults = 0;
        for (const std::string& name :
             studio.clipsMatching(patterns->empty() ? std::vector<std::string>{"*"} : *patterns)) {
            // Only a display::Error is counted and lets the loop go on; any other exception ends
            // the run at once. A clip that two patterns match is checked and counted twice. The
            // throw after the loop gives the tool a failing exit code once the faults are printed.
            try {
                studio.clips.check(name);
            } catch (const display::Error& error) {
                std::cerr << error.what() << '\n';
                ++faults;
            }
        }
        if (faults > 0)
            throw std::runtime_error(std::to_string(faults) + " clips are faulty");
    });
}

} // namespace tool
