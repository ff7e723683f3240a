/*
 * Writes the ending images of the chosen stages and prints the path of each file written. The
 * stage table is read from the install folder first, since both the check of the stage numbers and
 * the images depend on it.
 */
#include "script/Pro.h"
#include "story/EndingImage.h"
#include "tool/Commands.h"
#include "tool/Studio.h"

#include <iostream>

namespace tool {

namespace {

struct EndingsOptions {
    std::vector<std::string> stages;
    std::string output;
    std::string installDir;
};

void exportEndings(const EndingsOptions& options) {
    Studio studio(options.installDir);
    platform::Files& files = studio.platform.files();
    const platform::Path source = files.installDir() / "textfile" / script::Pro::STAGE_FILE_NAME;
    const auto text = files.read(source);
    if (!text)
        throw std::runtime_error("cannot read " + source.string());
    const auto stageFile = script::StageFile::load(*text);

    story::EndingImage images(stageFile, studio.clips, studio.stage, files);
    // Left alone without -o, so that the folder EndingImage starts with stays in force.
    if (!options.output.empty())
        images.folder = options.output;
    for (const std::string& stage :
         options.stages.empty() ? std::vector<std::string>{"12", "13", "14"} : options.stages) {
        const int stageNo = script::Cell(stage).toInt();
        // Checked one at a time: an unknown stage stops the run after the images of the stages
        // before it were made.
        if (!stageFile.hasStage(stageNo))
            throw std::runtime_error("there is no stage " + stage);
        images.createStageImages(stageNo);
    }

    // Listed before the failure is thrown, so the files that were written are known even when
    // another could not be. The message names the first failure.
    for (const platform::Path& file : images.written)
        std::cout << file.string() << '\n';
    if (!images.failed.empty())
        throw std::runtime_error("cannot write " + images.failed.front().string());
}

} // namespace

void endingsCommand(Command command) {
    const auto options = std::make_shared<EndingsOptions>();
    command.option("stages", options->stages, "Stage numbers; 12, 13 and 14 if left out");
    command.option("-o,--output", options->output,
                   "The folder to write into; hoge in the home folder if left out");
    command.option("--install-dir", options->installDir, "The folder that holds clips/, art/ and textfile/");
    command.run([options] { exportEndings(*options); });
}

} // namespace tool
