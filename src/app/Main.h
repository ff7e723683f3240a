#pragma once

#include "frame/Services.h"
#include "toolkit/Settings.h"

#include <memory>

namespace app {

/// The application. It builds every long-lived part, ties them together and asks for the title; from then on
/// the platform's loop drives the game. It keeps no static state, so a process may run one game after another.
class Main {
public:
    /// `settings` gives the servers' hosts. Throws `display::Error` if the install folder's clips are broken.
    explicit Main(platform::Platform& platform, toolkit::Settings settings = {});
    ~Main();

    frame::Services& services();
    display::Stage& stage() { return services().stage; }

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace app
