/*
 * Compiles the numbered screenplay files into one stage file. Each stage that has a file is
 * compiled against the clips in Studio, its faults are printed, and its script is kept if it
 * passes at least the lenient draft test. Writing comes last, after the checks for refused and
 * missing stages, so a failed run leaves the output untouched.
 */
#include "screenplay/Compiler.h"
#include "screenplay/Tables.h"
#include "script/Pro.h"
#include "tool/Commands.h"
#include "tool/Studio.h"

#include <iostream>

namespace tool {

namespace {

using script::StageFile;

struct StoryOptions {
    std::string folder = POMRINA_SOURCE_DIR "/screenplay";
    std::string output;
    std::string installDir;
    // 0 stands for all stages; the code below tests this as a truth value.
    int stageNo = 0;
    bool draft = false;
};

// Pads the number to two digits: 7 gives stage07.txt and 12 gives stage12.txt.
platform::Path screenplayOf(const StoryOptions& options, int stageNo) {
    return platform::Path(options.folder) /
           ((stageNo < 10 ? "stage0" : "stage") + std::to_string(stageNo) + ".txt");
}

// Prints file:line: severity: message, with the path relative to the current directory where
// possible. A draft softens only the faults marked onlyUnfinished to warnings.
void print(const platform::Path& file, const screenplay::Report& report, bool draft) {
    const std::string name = std::filesystem::proximate(file).string();
    for (const screenplay::Fault& fault : report.faults())
        std::cerr << name << ':' << fault.line << (draft && fault.onlyUnfinished ? ": warning: " : ": error: ")
                  << fault.message << '\n';
}

void compileStory(const StoryOptions& options) {
    Studio studio(options.installDir);
    platform::Files& files = studio.platform.files();
    screenplay::Pictures pictures(studio.clips);
    if (options.stageNo && !files.exists(screenplayOf(options, options.stageNo)))
        throw std::runtime_error("there is no " + screenplayOf(options, options.stageNo).string());

    std::map<int, script::StageScript> stages;
    bool refused = false;
    for (int stageNo = 1; stageNo <= StageFile::STAGE_COUNT; ++stageNo) {
        const platform::Path file = screenplayOf(options, stageNo);
        const auto source = files.read(file);
        if (!source)
            continue;
        auto [stage, report] = screenplay::compile(stageNo, *source, pictures);
        // With --stage, the other stages are still compiled, because the output holds them too,
        // but their faults are neither printed nor able to refuse the run.
        if (!options.stageNo || options.stageNo == stageNo) {
            print(file, report, options.draft);
            refused |= !report.passes(options.draft);
        }
        // The lenient test is used even without --draft. In a full strict run, a stage that passes
        // only this one has already set refused, so nothing is written; with --stage 3, an
        // unfinished stage 5 still goes in, and a faulty one is silently left out.
        if (report.passes(true))
            stages.emplace(stageNo, std::move(stage));
    }
    if (refused)
        throw std::runtime_error("the stage file was not written");

    // A gap matters only in a full strict run; with --stage or --draft, the file is written from
    // the stages at hand.
    for (int stageNo = 1; stageNo <= StageFile::STAGE_COUNT; ++stageNo)
        if (!stages.contains(stageNo) && !options.stageNo && !options.draft)
            throw std::runtime_error("there is no " + screenplayOf(options, stageNo).string());

    const platform::Path output = options.output.empty()
                                      ? files.installDir() / "textfile" / script::Pro::STAGE_FILE_NAME
                                      : std::filesystem::absolute(options.output);
    if (!files.write(output, screenplay::stageFileText(stages)))
        throw std::runtime_error("cannot write " + output.string());
}

} // namespace

void storyCommand(Command command) {
    const auto options = std::make_shared<StoryOptions>();
    command.option("--stage", options->stageNo,
                   "Report only on this stage; others that are faulty are left out");
    command.flag("--draft", options->draft, "Only warn of pictures and endings that are still to come");
    command.option("--screenplay", options->folder, "The folder that holds stage01.txt and the others");
    command.option("-o,--output", options->output, "The stage file to write, instead of the game's own");
    command.option("--install-dir", options->installDir, "The folder that holds clips/ and art/");
    command.run([options] { compileStory(*options); });
}

} // namespace tool
