/*
 * Turns the pointer events of one object into calls of the handlers kept in its slots. An event
 * changes the pressed state and the look at once, while press, release and roll-out handlers are
 * queued with the manager. Drags take another path: a press connects `move_loop` to the frame
 * signal, which calls the drag handler directly until a release or roll-out stops it.
 */
#include "toolkit/MyClick.h"

#include "toolkit/IFScene.h"
#include "toolkit/MyUtil.h"

#include <cmath>

namespace toolkit {

using display::PointerEvent;
using display::PointerPhase;

// The target is held weakly, so a waiting event doesn't keep its node alive. The copied event's
// own pointer is cleared for the same reason.
MyClick::KeptEvent::KeptEvent(const PointerEvent& from) : event(from), target(from.target) {
    event.target = nullptr;
}

PointerEvent MyClick::KeptEvent::restore(const display::NodePtr& standIn) const {
    PointerEvent restored = event;
    restored.target = target.expired() ? standIn : target.lock();
    return restored;
}

// The stage root and scene views are never darkened by a press, nor is an object with a drag
// handler, see `fill`.
MyClick::MyClick(MyClickManager& manager, display::Node& obj)
    : manager_(manager), object_(obj.weak_from_this()), identity_(&obj),
      keepsColor_(&obj == &manager.stage().root() || asScene(obj)) {}

// Meant to run before `fill`, which overwrites a slot without asking.
void MyClick::requireFree(std::initializer_list<Slot> slots) const {
    for (const Slot slot : slots)
        if (has(slot))
            throw DuplicateTouchError(object()->name());
}

void MyClick::fill(Slot slot, const platform::Lifetime& owner, TouchCallback callback) {
    handlers_[static_cast<std::size_t>(slot)] = {std::move(callback), owner.watch()};
    if (slot == Slot::Drag)
        keepsColor_ = true;
}

void MyClick::attach(std::initializer_list<Rule> rules) {
    struct Listener {
        PointerPhase phase;
        void (MyClick::*member)(const PointerEvent&);
    };
    // Indexed by the value of `Rule`, so the order here has to follow that enum.
    static constexpr Listener LISTENERS[] = {
        {PointerPhase::Press, &MyClick::_mouse_down},   {PointerPhase::Release, &MyClick::_mouse_up},
        {PointerPhase::Release, &MyClick::_mouse_up2},  {PointerPhase::RollOut, &MyClick::_roll_out},
        {PointerPhase::RollOver, &MyClick::_roll_over},
    };
    for (const Rule rule : rules) {
        const auto index = static_cast<std::size_t>(rule);
        // A rule already connected is kept, since a second connection would run its member twice
        // for one event.
        if (!rules_[index].active())
            rules_[index] =
                object()->onPointer(LISTENERS[index].phase, std::bind_front(LISTENERS[index].member, this));
    }
}

void MyClick::clear() {
    handlers_ = {};
    rules_ = {};
    stopPump();
    showsFrame2 = false;
}

bool MyClick::isUnderPointer() const {
    const auto obj = object();
    return obj && obj->hitTest(manager_.stage().pointer());
}

// Answers true once for each press. A release that follows a roll-out therefore finds no press to
// end, and `_mouse_up` queues nothing.
bool MyClick::endPress() {
    if (!std::exchange(pressed_, false))
        return false;
    show(restingBrightness_, 1);
    return true;
}

void MyClick::setRestingBrightness(double lightness) {
    restingBrightness_ = lightness;
    meidoChange(lightness);
}

void MyClick::show(double lightness, int frame) {
    meidoChange(lightness);
    if (const auto obj = object(); obj && showsFrame2)
        obj->asClip()->gotoAndStop(frame);
}

void MyClick::meidoChange(double lightness) {
    // An unseen object is spared darkening, but one that faded out under the finger must not come back dark.
    const auto obj = object();
    if (obj && !keepsColor_ && (obj->alpha() != 0 || obj->colorTransform() != display::ColorTransform{}))
        MyUtil::meidoChange(*obj, lightness);
}

void MyClick::queue(Slot slot, const PointerEvent& event) {
    if (!has(slot))
        return;
    // Captures copies and a weak object instead of `this`, because the entry may be cleared or
    // gone by the time the queue runs. The object and the handler's owner are checked then, not
    // now.
    manager_.queue([handler = handler(slot), kept = KeptEvent(event), object = object_] {
        if (const auto obj = object.lock(); obj && !handler.owner.expired())
            handler.callback(kept.restore(obj));
    });
}

void MyClick::_mouse_down(const PointerEvent& event) {
    if (!enabled)
        return;
    if (has(Slot::Drag)) {
        // The basis of every drag event until the next press.
        press_ = KeptEvent(event);
        if (!pump_.active())
            pump_ = manager_.loop_.frame.connect([this] { move_loop(); });
    }
    pressed_ = true;
    show(pressBrightness, 2);
    queue(Slot::Press, event);
}

void MyClick::_mouse_up(const PointerEvent& event) {
    stopPump();
    // `endPress` comes first, so an object disabled during a press still gets its resting look
    // back.
    if (endPress() && enabled)
        queue(Slot::Release, event);
}

// Unlike `_mouse_up`, this asks for no press on the object, so a release of a touch begun
// elsewhere counts too.
void MyClick::_mouse_up2(const PointerEvent& event) {
    stopPump();
    if (enabled)
        queue(Slot::Release, event);
}

void MyClick::_roll_out(const PointerEvent& event) {
    stopPump();
    if (endPress() && (has(Slot::Press) || has(Slot::Release)))
        queue(Slot::RollOut, event);
}

void MyClick::move_loop() {
    const auto obj = object();
    if (!obj || !pressed_ || !has(Slot::Drag))
        return;
    const display::Point pointer = manager_.stage().pointer();
    // No drag is reported while the pointer stands on the press point without its fractions: a
    // press at (100.7, 40.2) matches (100, 40).
    if (pointer == display::Point{std::trunc(press_.event.stage.x), std::trunc(press_.event.stage.y)})
        return;

    PointerEvent event = press_.restore(obj);
    // Only the positions are renewed; the other fields are still those of the press.
    event.stage = pointer;
    event.local = event.target->globalToLocal(pointer);
    const TouchCallback drag = handler(Slot::Drag).callback; // It may remove this entry.
    drag(event);
}

} // namespace toolkit
