/*
 * Gives tests an empty stage, with one graphics object that is made on the first call and then
 * shared by every rig until the process ends.
 */
#include "support/StageFixture.h"

#include "platform/desktop/SdlGraphics.h"

namespace support {

platform::HeadlessOptions sharingGraphics(platform::HeadlessOptions options) {
    static const auto graphics = std::make_shared<platform::SdlGraphics>();
    options.graphics = graphics;
    return options;
}

StageRig::StageRig(platform::HeadlessOptions options)
    : platform(sharingGraphics(std::move(options))), library(platform.files(), platform.graphics()),
      stage(platform, STAGE_SIZE), driver(platform, stage) {
    // Has to come before any show, which makes its clips by name from this library.
    library.addFolder(platform.files().installDir());
}

display::ClipPtr StageRig::show(std::string_view clipName) {
    display::ClipPtr clip = library.make(clipName);
    stage.root().addChild(clip);
    return clip;
}

} // namespace support
