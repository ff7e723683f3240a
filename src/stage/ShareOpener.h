#pragma once

#include "display/Clip.h"
#include "platform/Callback.h"

#include <memory>
#include <string>

namespace frame {
struct Services;
}
namespace outreach {
class SharePop;
}

namespace stage {

/// Opens a share pop-up on top of a scene. The pop-up is made the first time and reused.
class ShareOpener {
public:
    ShareOpener(frame::Services& services, display::Clip& scene);
    ~ShareOpener();

    /// `closed` runs when the player closes it.
    void open(const std::string& text, platform::Callback closed = {});

private:
    frame::Services& services_;
    display::Clip& scene_;
    std::unique_ptr<outreach::SharePop> sharePop_;
};

} // namespace stage
