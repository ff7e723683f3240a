#pragma once

#include "frame/Services.h"
#include "platform/Callback.h"
#include "platform/Signal.h"
#include "toolkit/AnimationStoper.h"
#include "toolkit/IFScene.h"

#include <string_view>

namespace frame {

/// What the four scenes share: a view made by name, the per-frame hook, and pausing the view's animation while
/// the app is suspended. An override calls the base's version.
///
/// A scene is constructed off the display, put on it right afterwards, and destroyed right after `_delete`.
class BaseScene : public toolkit::IFScene {
public:
    BaseScene(Services& services, std::string_view clipName);
    ~BaseScene() override;

    display::Clip& view() const final { return *view_; }

    /// Attaches `play_loop` to the per-frame event, where it stays through `_remove` and `_taiki`.
    void _start() override;
    void play_loop() override {}
    void _remove() override {}
    void _delete() override {}
    void _taiki() override {}
    void _fukki() override {}
    /// Detaches `play_loop` and stops the playing clips in the top two levels of the view.
    void _chudan() override;
    /// Attaches `play_loop` and restarts all that `animStoper_` stopped.
    void _active() override;

protected:
    /// Attaching twice attaches once.
    void attachPlayLoop();
    void detachPlayLoop() { playLoop_.reset(); }

    Services& services_;
    /// A scene's `_chudan` may stop more clips with it.
    toolkit::AnimationStoper animStoper_;
    /// The owner of the scene's touch callbacks.
    platform::Lifetime lifetime_;

private:
    display::ClipPtr view_;
    platform::Connection playLoop_;
};

} // namespace frame
