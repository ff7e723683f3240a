#pragma once

#include "platform/System.h"

#include <optional>
#include <sys/types.h>
#include <vector>

namespace platform {

/// True for an address that may be handed to another program. Addresses also come from web pages, so anything
/// that could be read as an option or a local file is refused.
bool isSafeToOpen(std::string_view url);

/// The desktop around the window: its clipboard, its browser and the terminal that started the game.
class DesktopSystem final : public System {
public:
    explicit DesktopSystem(DeviceInfo device) : device_(std::move(device)) {}

    const DeviceInfo& device() const override { return device_; }
    void setClipboard(const std::string& text) override;
    void openUrl(const std::string& url) override;
    void warn(const std::string& message) override;
    void quit(int code) override { exitCode_ = exitCode_.value_or(code); }

    /// Nothing until `quit`.
    std::optional<int> exitCode() const { return exitCode_; }

private:
    DeviceInfo device_;
    std::optional<int> exitCode_;
    std::vector<pid_t> openers_; ///< Started and not yet seen to end.
};

} // namespace platform
