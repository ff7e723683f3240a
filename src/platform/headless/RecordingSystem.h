#pragma once

#include "platform/System.h"

#include <optional>
#include <vector>

namespace platform {

/// Notes what the game hands to the device, for a test to read.
class RecordingSystem final : public System {
public:
    explicit RecordingSystem(DeviceInfo device) : device_(std::move(device)) {}

    const DeviceInfo& device() const override { return device_; }
    void setClipboard(const std::string& text) override { clipboard = text; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void warn(const std::string& message) override { warnings.push_back(message); }
    void quit(int code) override { exitCode = exitCode.value_or(code); }

    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<std::string> warnings;
    std::optional<int> exitCode; ///< Nothing while the game runs.

private:
    DeviceInfo device_;
};

} // namespace platform
