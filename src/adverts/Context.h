#pragma once

namespace platform {
class Platform;
}
namespace display {
class ClipLibrary;
class Stage;
} // namespace display
namespace toolkit {
class MyClickManager;
struct Settings;
} // namespace toolkit
namespace sound {
class SoundMaster;
}

namespace adverts {

/// What the adverts and the outreach pop-ups use of the rest of the app. All of it must outlive them; the
/// struct itself is copied freely. A scene gets one from `AdManager::context`.
struct Context {
    platform::Platform& platform;
    display::Stage& stage;
    display::ClipLibrary& library;
    const toolkit::Settings& settings;
    toolkit::MyClickManager& myClickManager;
    sound::SoundMaster& soundMaster;
};

} // namespace adverts
