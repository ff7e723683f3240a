#pragma once

#include "display/Clip.h"

namespace toolkit {

/// The life cycle that every screen follows. A scene's view carries the `IFScene*` as its `binding`.
class IFScene {
public:
    virtual ~IFScene() = default;

    /// The clip that fills the stage.
    virtual display::Clip& view() const = 0;

    /// The switch to this scene is over and it may begin.
    virtual void _start() = 0;
    virtual void play_loop() = 0;
    /// A switch away from this scene has been asked for.
    virtual void _remove() = 0;
    /// The loading clip covers the screen and the scene is about to be destroyed.
    virtual void _delete() = 0;
    /// The scene is put to wait under a new one.
    virtual void _taiki() = 0;
    /// The waiting scene comes back.
    virtual void _fukki() = 0;
    /// The app is suspended.
    virtual void _chudan() = 0;
    /// The app has resumed.
    virtual void _active() = 0;
};

/// The scene whose view this node is; null for any other node.
inline IFScene* asScene(const display::Node& node) {
    const auto* scene = std::any_cast<IFScene*>(&node.binding);
    return scene ? *scene : nullptr;
}

/// The nearest scene at or above a node; null if there is none.
inline IFScene* findScene(const display::Node& node) {
    for (const display::Node* step = &node; step; step = step->parent())
        if (IFScene* scene = asScene(*step))
            return scene;
    return nullptr;
}

} // namespace toolkit
