#pragma once

#include "frame/Services.h"
#include "toolkit/IFScene.h"

#include <functional>
#include <memory>

namespace frame {

/// Performs every change of screen: it plays the loading clip, swaps the scenes while that covers the screen,
/// holds until the display runs smoothly and no interstitial is up, and then starts the new scene.
class SceneController {
public:
    using Factory = std::function<std::unique_ptr<toolkit::IFScene>()>;

    explicit SceneController(Services& services);
    ~SceneController();

    /// A later factory for the same scene replaces the earlier one.
    void registScence(SceneId id, Factory factory);

    // Requests. `interAD_display` says whether the switch may show an interstitial. While a switch is under
    // way only `toScene` is heard.

    /// Replaces the current scene and all waiting ones.
    void toScene(SceneId id, bool interAD_display = true);
    /// Opens a scene and lets the current one wait. Throws if two are waiting already.
    void addScene(SceneId id, bool interAD_display = true);
    /// Discards the current scene and brings back the one that waits under it.
    void toTaikiFukki(bool interAD_display = true);
    /// Discards that one too and brings back the second waiting scene.
    void toTaikiAndTaikiFukki(bool interAD_display = true);

    /// The first and the second waiting scene; null for none.
    toolkit::IFScene* getTaikiScene() const;
    toolkit::IFScene* getTaikiAndTaikiScene() const;
    /// The current scene once it has started; null during a switch.
    toolkit::IFScene* getStartScene() const;
    /// The current scene, if the node lies inside it.
    toolkit::IFScene* getParentScene(const display::Node& node) const;

    /// Asks for permission to send notifications, once for each install and never on Android.
    void push_display();

    /// Pass the app's suspension and resume on to the started scene.
    void _chudan();
    void _active();
};

} // namespace frame
