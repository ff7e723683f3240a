/*
 * Keeps one entry for each object in a plain list and passes registrations, settings and press
 * queries on to it. Registrations and keys go through `entry`, which makes a missing entry; the
 * other calls go through `find` and change nothing when there is none. The entries handle the
 * pointer events themselves and hand deferred callbacks back to `queue`, which runs each from its
 * own timer.
 */
#include "toolkit/MyClickManager.h"

#include "toolkit/MyClick.h"

namespace toolkit {

namespace {

constexpr double CALLBACK_DELAY_MILLIS = 1;

using Slot = MyClick::Slot;
using Rule = MyClick::Rule;

} // namespace

MyClickManager::MyClickManager(platform::Loop& loop, display::Stage& stage, double commonDownMeido)
    : loop_(loop), stage_(stage), commonDownMeido_(commonDownMeido) {}

// Defined here because destroying `entries_` needs the complete `MyClick`, which the header only
// declares.
MyClickManager::~MyClickManager() = default;

void MyClickManager::addEventListener(Node& obj, const Owner& owner, TouchCallback click) {
    // The empty press still has its slot checked, so a click clashes with an earlier press
    // listener as well as with an earlier release.
    addEventListenerDownUp(obj, owner, {}, std::move(click));
}

void MyClickManager::addEventListener2(display::Clip& obj, const Owner& owner, TouchCallback click) {
    addEventListener(obj, owner, std::move(click));
    // Reached only if the registration did not throw, so a clash changes neither the flag nor the
    // clip's frame.
    entry(obj).showsFrame2 = true;
    obj.gotoAndStop(1);
}

void MyClickManager::addEventListenerDown(Node& obj, const Owner& owner, TouchCallback press) {
    addEventListenerDownUp(obj, owner, std::move(press), {});
}

void MyClickManager::addEventListenerDownUp(Node& obj, const Owner& owner, TouchCallback press,
                                            TouchCallback click) {
    MyClick& target = entry(obj);
    // Both slots are checked before either is filled, so a clash leaves the earlier callbacks
    // whole.
    target.requireFree({Slot::Press, Slot::Release});
    target.fill(Slot::Press, owner, std::move(press));
    target.fill(Slot::Release, owner, std::move(click));
    target.attach({Rule::Press, Rule::Release, Rule::RollOut});
    target.pressBrightness = commonDownMeido_;
}

void MyClickManager::addEventListenerUP(Node& obj, const Owner& owner, TouchCallback release) {
    MyClick& target = entry(obj);
    target.requireFree({Slot::Release});
    target.fill(Slot::Release, owner, std::move(release));
    // No press rule here: the release counts without a press on this object.
    target.attach({Rule::ReleaseAnywhere, Rule::RollOut});
}

void MyClickManager::addEventListenerMove(Node& obj, const Owner& owner, TouchCallback drag) {
    MyClick& target = entry(obj);
    target.requireFree({Slot::Drag});
    target.fill(Slot::Drag, owner, std::move(drag));
    // A drag lives as long as a press, so it needs the press rules although it fills only its own
    // slot. An object that also has a click shares them, as a rule is attached at most once.
    target.attach({Rule::Press, Rule::Release, Rule::RollOut});
}

void MyClickManager::addEventListenerOut(Node& obj, const Owner& owner, TouchCallback rollOut) {
    MyClick& target = entry(obj);
    target.requireFree({Slot::RollOut});
    target.fill(Slot::RollOut, owner, std::move(rollOut));
    target.attach({Rule::RollOut});
}

void MyClickManager::addEventListenerOver(Node& obj, const Owner& owner, TouchCallback rollOver) {
    MyClick& target = entry(obj);
    target.requireFree({Slot::RollOver});
    target.fill(Slot::RollOver, owner, std::move(rollOver));
    target.attach({Rule::RollOver});
}

void MyClickManager::removeEventListener(const Node& obj) {
    // Unlike `clear`, this destroys the entry together with its keys, enable flag and brightness
    // values.
    std::erase_if(entries_, [&](const auto& entry) { return entry->isFor(&obj); });
}

void MyClickManager::removeEventListenerAll(const Node& target) {
    if (MyClick* own = find(&target))
        own->clear();
    std::erase_if(entries_, [&](const auto& entry) {
        // The locked pointer keeps the object alive during the test. Null means it is destroyed,
        // and its entry is dropped too.
        const auto obj = entry->object();
        return !obj || obj->isInside(target);
    });
}

bool MyClickManager::hitCheck(const Node& obj) const {
    return find(&obj) != nullptr;
}

void MyClickManager::setKey(Node& obj, int key) {
    // Makes an entry if needed, so `hitCheck` is true afterwards even for an object without
    // callbacks.
    entry(obj).key = key;
}

int MyClickManager::getKey(const display::PointerEvent& event) const {
    const MyClick* target = find(event.target.get());
    return target ? target->key : 0;
}

void MyClickManager::setKeySUB(Node& obj, int key) {
    entry(obj).keySub = key;
}

int MyClickManager::getKeySUB(const display::PointerEvent& event) const {
    const MyClick* target = find(event.target.get());
    return target ? target->keySub : 0;
}

void MyClickManager::setClickFlg(const Node& obj, bool enabled) {
    if (MyClick* target = find(&obj))
        target->enabled = enabled;
}

bool MyClickManager::getClickFlg(const Node& obj) const {
    const MyClick* target = find(&obj);
    // An object without an entry counts as disabled, although a new entry starts enabled.
    return target && target->enabled;
}

void MyClickManager::setDownMeido(const Node& obj, double meido) {
    if (MyClick* target = find(&obj))
        target->pressBrightness = meido;
}

void MyClickManager::setDefaultMeido(const Node& obj, double meido) {
    if (MyClick* target = find(&obj))
        target->setRestingBrightness(meido);
}

bool MyClickManager::is_down(const Node& obj) const {
    const MyClick* target = find(&obj);
    return target && target->pressed() && target->isUnderPointer();
}

bool MyClickManager::downCancel(const Node& obj) {
    MyClick* target = find(&obj);
    return target && target->endPress();
}

display::Node* MyClickManager::searchUpErrorMC() const {
    // Entries are tried in the order they were made. The result is a bare pointer that does not
    // keep the object alive.
    for (const auto& entry : entries_)
        if (entry->pressed() && entry->object() && !entry->isUnderPointer())
            return entry->object().get();
    return nullptr;
}

void MyClickManager::moveTimerStopAll() {
    // Only the pumps stop; an object that is pressed stays pressed.
    for (const auto& entry : entries_)
        entry->stopPump();
}

MyClick* MyClickManager::find(const Node* obj) const {
    // `isFor` also requires the object to be alive, so a new object at a reused address does not
    // inherit the old entry.
    for (const auto& entry : entries_)
        if (entry->isFor(obj))
            return entry.get();
    return nullptr;
}

MyClick& MyClickManager::entry(Node& obj) {
    if (MyClick* known = find(&obj))
        return *known;
    // Entries of destroyed objects are swept out only when a new one is added. The entries are
    // held by pointer, so references to the others survive the sweep and any growth of the vector.
    std::erase_if(entries_, [](const auto& entry) { return !entry->object(); });
    return *entries_.emplace_back(std::make_unique<MyClick>(*this, obj));
}

void MyClickManager::queue(platform::Callback callback) {
    // The list node is made first because the timer's callback must know its own place. A list
    // keeps that iterator valid while other timers come and go.
    const auto timer = queued_.emplace(queued_.end());
    *timer = loop_.after(CALLBACK_DELAY_MILLIS, [this, timer, callback = std::move(callback)] {
        queued_.erase(timer);
        callback();
    });
}

} // namespace toolkit
