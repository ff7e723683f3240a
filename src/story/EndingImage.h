#pragma once

#include "platform/Bitmap.h"
#include "platform/Files.h"

#include <string>
#include <vector>

namespace display {
class ClipLibrary;
class Stage;
} // namespace display
namespace script {
class StageFile;
}

namespace story {

/// An aid for authors: it poses the scene in which an ending starts and saves it as a 640 × 400 picture, for
/// the ending's own picture to be drawn from.
class EndingImage {
public:
    EndingImage(const script::StageFile& stageFile, display::ClipLibrary& library, display::Stage& stage,
                platform::Files& files);

    /// Where the pictures go; "hoge" in the home folder at first. It is made if need be.
    platform::Path folder;

    /// Poses the stage with the effects of `talkName`, skipping any that names no slot, and saves the picture.
    platform::Bitmap createEndingImage(int stageNo, const std::string& talkName, const std::string& endTitle,
                                       int endNo);
    /// Does so for every ending of the stage that names a talk.
    void createStageImages(int stageNo);

    /// The files saved so far, and those that could not be.
    std::vector<platform::Path> written;
    std::vector<platform::Path> failed;

private:
    const script::StageFile& stageFile_;
    display::ClipLibrary& library_;
    display::Stage& stage_;
    platform::Files& files_;
};

} // namespace story
