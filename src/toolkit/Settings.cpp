/*
 * Stretches the fixed stage to the screen's proportions and shares out the extra height.
 */
#include "toolkit/Settings.h"

#include <algorithm>

namespace toolkit {

void Settings::setDisplaySize(const platform::DeviceInfo& device) {
    const auto [width, height] = device.screen;
    displayWidth = stageWidth;
    displaynHeight = stageHeight;
    if (device.isWindows() || width <= 0 || height <= 0)
        return;
    // At most one side grows: a 1080 by 2340 screen gives a height of 640 * 2340 / 1080 = 1386,
    // while the width, at 516, stays 640.
    displayWidth = std::max(stageWidth, width * stageHeight / height);
    displaynHeight = std::max(stageHeight, height * stageWidth / width);
}

DisplayFit Settings::fit() const {
    const int half = (extraHeight() + 1) / 2;
    return {.header = static_cast<double>(std::min(half, HEADER_HOSEI)),
            .footer = static_cast<double>(half),
            .nearBottom = half * 2.0 / 3};
}

} // namespace toolkit
