#pragma once

#include "platform/Loop.h"
#include "platform/System.h"
#include "platform/desktop/Mixer.h"

#include <set>

namespace platform {

/// Plays the mixer through SDL's audio device. Effects and music alike are decoded on the audio thread, so
/// starting one costs the game's thread no more than reading its file.
class SdlAudio final : public Audio {
public:
    /// `wake` is called on the audio thread when `update` has something to do.
    SdlAudio(Loop& loop, const Clock& clock, const Files& files, System& system, Callback wake);
    ~SdlAudio() override;

    std::shared_ptr<Sound> load(const std::string& soundClass, SoundKind kind) override;
    /// A desktop always mixes its programs' sounds.
    void setAmbient() override {}

    bool hasDevice() const { return device_ != 0; }
    /// Reports completions. While the game is suspended and silent it also lets go of the device, whose thread
    /// would go on waking the processor; the next sound takes it back.
    void update();

private:
    class PackagedSound;

    void openDevice();
    void closeDevice();

    Loop& loop_;
    const Clock& clock_;
    const Files& files_;
    System& system_;
    Callback wake_;
    Mixer mixer_;
    std::set<std::string> reportedUnreadable_;
    bool started_ = false; ///< SDL's audio subsystem.
    bool resting_ = false;
    std::uint32_t device_ = 0;
};

} // namespace platform
