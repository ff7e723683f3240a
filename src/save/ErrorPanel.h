#pragma once

#include "display/Clip.h"
#include "platform/Platform.h"
#include "toolkit/Settings.h"

namespace save {

/// Tells the player that saving has failed, over the whole display and above whatever is added later. It is
/// drawn by code, because it must work before anything is loaded and whatever else is missing.
class ErrorPanel {
public:
    ErrorPanel(platform::Platform& platform, display::Clip& root, const toolkit::Settings& settings);
    ErrorPanel(const ErrorPanel&) = delete;
    ErrorPanel& operator=(const ErrorPanel&) = delete;
    ~ErrorPanel();

    /// Replaces what the panel shows. The message is HTML. With a label, a button under it runs `action`.
    void show(const std::string& message, const std::string& buttonLabel = {}, platform::Callback action = {});

private:
    void addBackground();
    void addButton(const std::string& label, double y, platform::Callback action);
    void play_loop();

    platform::Platform& platform_;
    const toolkit::Settings& settings_;
    display::ClipPtr root_;
    display::ClipPtr mc_ = display::Clip::create("saveError");
    platform::Connection click_;
    platform::Connection frame_;
};

} // namespace save
