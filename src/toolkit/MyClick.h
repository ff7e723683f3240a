#pragma once

#include "toolkit/MyClickManager.h"

#include <array>

namespace toolkit {

/// The registry's entry for one object: it turns the object's pointer events into the callbacks of its slots.
/// It does not keep the object alive.
class MyClick {
public:
    enum class Slot { Press, Release, Drag, RollOut, RollOver };
    /// The ways of listening. Each is attached at most once.
    enum class Rule { Press, Release, ReleaseAnywhere, RollOut, RollOver };

    MyClick(MyClickManager& manager, display::Node& obj);

    /// Null once the object is destroyed.
    display::NodePtr object() const { return object_.lock(); }
    bool isFor(const display::Node* obj) const { return obj == identity_ && !object_.expired(); }

    /// Throws `DuplicateTouchError` if any of the slots is taken.
    void requireFree(std::initializer_list<Slot> slots) const;
    void fill(Slot slot, const platform::Lifetime& owner, TouchCallback callback);
    void attach(std::initializer_list<Rule> rules);
    /// Drops the slots and the rules. The keys, the enable flag and the brightness values stay.
    void clear();

    bool pressed() const { return pressed_; }
    bool isUnderPointer() const;
    /// Returns the object to its resting look. False if it was not pressed.
    bool endPress();
    void stopPump() { pump_.reset(); }
    void setRestingBrightness(double lightness);

    bool enabled = true;
    bool showsFrame2 = false; ///< While pressed.
    double pressBrightness = 0;
    int key = 0;
    int keySub = 0;

private:
    struct Handler {
        TouchCallback callback;
        platform::Lifetime::Watch owner;
    };

    /// A pointer event put by for later, which keeps no node alive.
    struct KeptEvent {
        display::PointerEvent event;
        std::weak_ptr<display::Node> target;

        KeptEvent() = default;
        explicit KeptEvent(const display::PointerEvent& from);
        /// With `standIn` as the target if the real one is gone.
        display::PointerEvent restore(const display::NodePtr& standIn) const;
    };

    const Handler& handler(Slot slot) const { return handlers_[static_cast<std::size_t>(slot)]; }
    bool has(Slot slot) const { return handler(slot).callback && !handler(slot).owner.expired(); }
    void queue(Slot slot, const display::PointerEvent& event);
    void show(double lightness, int frame);
    void meidoChange(double lightness);

    void _mouse_down(const display::PointerEvent& event);
    void _mouse_up(const display::PointerEvent& event);
    void _mouse_up2(const display::PointerEvent& event);
    void _roll_out(const display::PointerEvent& event);
    void _roll_over(const display::PointerEvent& event) { queue(Slot::RollOver, event); }
    void move_loop();

    MyClickManager& manager_;
    std::weak_ptr<display::Node> object_;
    const display::Node* identity_;
    std::array<Handler, 5> handlers_;
    std::array<platform::Connection, 5> rules_;
    platform::Connection pump_;
    KeptEvent press_;
    double restingBrightness_ = 0;
    bool keepsColor_;
    bool pressed_ = false;
};

} // namespace toolkit
