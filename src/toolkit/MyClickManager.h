#pragma once

#include "display/Stage.h"
#include "platform/Callback.h"
#include "toolkit/TouchCallback.h"

#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace toolkit {

class MyClick;

/// A second callback was registered for the same kind of touch on one object.
class DuplicateTouchError : public std::logic_error {
public:
    static constexpr int CODE = 29;
    explicit DuplicateTouchError(const std::string& objectName)
        : std::logic_error("マウスイベント登録エラー重複しています。対象MC=" + objectName) {}
};

/// The registry of buttons, tap areas and drag surfaces. It darkens an object while it is pressed, and calls
/// back 1 ms after the pointer event, once that has been dispatched; only a drag calls back directly.
///
/// Every registration names its owner, by a `platform::Lifetime` member of the class that the callback
/// reaches into. A callback already queued still runs after a removal, but never once the owner or the object
/// is destroyed. So nothing has to be removed in a destructor.
///
///     clicks.addEventListener(view.clip("closeButton"), lifetime_, [this] { close(); });
class MyClickManager {
public:
    using Node = display::Node;
    using Owner = platform::Lifetime;

    /// `commonDownMeido` is the brightness of a pressed button, from −1 (black) to 1 (white).
    MyClickManager(platform::Loop& loop, display::Stage& stage, double commonDownMeido = 0);
    ~MyClickManager();

    display::Stage& stage() const { return stage_; }

    // Registration. The kinds combine on one object; a clash throws `DuplicateTouchError`.

    /// A press and a release on the object, with no roll-out between them.
    void addEventListener(Node& obj, const Owner& owner, TouchCallback click);
    /// The same for a clip that shows its frame 2 while pressed.
    void addEventListener2(display::Clip& obj, const Owner& owner, TouchCallback click);
    void addEventListenerDown(Node& obj, const Owner& owner, TouchCallback press);
    void addEventListenerDownUp(Node& obj, const Owner& owner, TouchCallback press, TouchCallback click);
    /// Any release over the object, wherever the press began.
    void addEventListenerUP(Node& obj, const Owner& owner, TouchCallback release);
    /// Every frame of a press, once the pointer has left the spot. Such an object never darkens.
    void addEventListenerMove(Node& obj, const Owner& owner, TouchCallback drag);
    /// The pointer left the object while pressing it.
    void addEventListenerOut(Node& obj, const Owner& owner, TouchCallback rollOut);
    void addEventListenerOver(Node& obj, const Owner& owner, TouchCallback rollOver);

    void removeEventListener(const Node& obj);
    /// Drops the target's own callbacks, and every entry that lies inside it now.
    void removeEventListenerAll(const Node& target);
    /// Whether the object has an entry.
    bool hitCheck(const Node& obj) const;

    // Numbers by which a shared handler tells buttons apart. Only the event's own target is asked, so switch
    // off touch for a button's children. 0 when there is none.

    void setKey(Node& obj, int key);
    int getKey(const display::PointerEvent& event) const;
    void setKeySUB(Node& obj, int key);
    int getKeySUB(const display::PointerEvent& event) const;

    // These leave an object without an entry alone.

    void setClickFlg(const Node& obj, bool enabled);
    bool getClickFlg(const Node& obj) const;
    /// The brightness of later presses. Registering a click or a press resets it, so call this afterwards.
    void setDownMeido(const Node& obj, double meido);
    /// The resting brightness, applied at once.
    void setDefaultMeido(const Node& obj, double meido);
    /// True while the object is pressed and the pointer lies on it.
    bool is_down(const Node& obj) const;
    /// Ends a press without a callback. False if there was none.
    bool downCancel(const Node& obj);

    /// The first pressed object that the pointer no longer lies on; null for none.
    Node* searchUpErrorMC() const;
    /// Stops every drag until its next press.
    void moveTimerStopAll();

private:
    friend class MyClick;

    MyClick* find(const Node* obj) const;
    MyClick& entry(Node& obj);
    void queue(platform::Callback callback);

    platform::Loop& loop_;
    display::Stage& stage_;
    double commonDownMeido_;
    std::vector<std::unique_ptr<MyClick>> entries_;
    std::list<platform::Connection> queued_;
};

} // namespace toolkit
