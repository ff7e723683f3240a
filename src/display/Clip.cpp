/*
 * Builds a tree of nodes from a ClipDefinition, plays its timeline and scripts, and finds children
 * by name or by touch. build() makes one slot for each defined child; a slot remembers the node
 * the timeline made, while children_ holds what is present now, bottom to top. jump() and
 * advance() go through enter(), which first brings the slots up to the new frame and then runs
 * that frame's script. Scripts may jump, remove or hide in turn, so these steps can nest.
 */
#include "display/Clip.h"

#include "display/ClipDefinition.h"
#include "display/ClipLibrary.h"
#include "display/Error.h"
#include "display/TextField.h"
#include "display/Words.h"
#include "platform/Callback.h"

#include <ranges>

namespace display {

namespace {

/// Scripts that jump to each other this often in a row would do so for ever.
constexpr int MAX_SCRIPT_DEPTH = 32;

void applyTouch(Node& node, Touch touch) {
    node.setTouchEnabled(touch.self);
    if (Clip* clip = node.asClip())
        clip->setTouchChildren(touch.children);
}

/// A point of a clip in a child's units, if the child is there to be touched.
std::optional<Point> reach(const Node& child, Point point) {
    // A mask only shapes what it covers, so it is not itself touchable.
    if (!child.visible() || !child.inFrame() || child.isMask())
        return std::nullopt;
    const auto inverse = child.matrix().inverse();
    if (!inverse)
        return std::nullopt;
    const Point local = inverse->map(point);
    if (child.mask()) {
        const auto toMask = child.maskMatrix().inverse();
        if (!toMask || !child.mask()->covers(toMask->map(local)))
            return std::nullopt;
    }
    return local;
}

/// Whom a touch on this node's drawing is for, given whom a touch on its parent's is for.
Node* receiver(Node& node, Node* owner) {
    // Null here also reaches the node's drawings, which have no owner then and let the touch pass.
    if (!node.touchEnabled())
        return nullptr;
    return node.isDrawing() ? owner : &node;
}

} // namespace

ClipPtr Clip::create(std::string name) {
    // The shared empty definition lets the other methods read definition_ without a null check.
    static const auto EMPTY = std::make_shared<const ClipDefinition>();
    ClipPtr clip(new Clip);
    clip->definition_ = EMPTY;
    clip->setName(std::move(name));
    return clip;
}

Clip::~Clip() {
    // Children may be held elsewhere and outlive the clip, so their plain parent pointer must not
    // be left behind.
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
}

const std::string& Clip::className() const {
    return definition_->className;
}

void Clip::fail(const std::string& what) const {
    const std::string& origin = definition_->origin;
    throw Error((origin.empty()   ? path()
                 : name().empty() ? origin
                                  : origin + " (" + name() + ")") +
                ": " + what);
}

// Building

void Clip::build(std::shared_ptr<const ClipDefinition> definition, ClipLibrary& library, bool still,
                 int frame) {
    definition_ = std::move(definition);
    library_ = &library;
    still_ = still;
    playing_ = totalFrames() > 1;
    if (!definition_->followsParent)
        frame = 1;

    for (const ChildDefinition& child : definition_->children)
        slots_.push_back({&child});
    for (Slot& slot : slots_)
        if (slot.definition->permanent || slot.definition->shownOn(frame))
            fill(slot, frame);
    // Masks wait until the children of this frame exist, because a mask may be a sibling defined
    // later.
    for (const Slot& slot : slots_)
        if (slot.node)
            attachMask(slot, frame);
    if (!definition_->hitArea.empty())
        hitArea_ = node(definition_->hitArea).shared_from_this();

    // The children are in place before the script runs, since its actions look them up by name.
    showFrame(frame);
    runScript();
}

NodePtr Clip::makeChild(const ChildDefinition& child, int frame) const {
    NodePtr made = library_->makeContent(child, still_ || child.still, frame);
    made->name_ = child.name;
    made->drawing_ = child.name.empty();
    made->pivot_ = child.pivot;
    made->followTimeline(child.pose);
    if (child.hidden)
        made->visible_ = false;
    if (child.touch)
        applyTouch(*made, *child.touch);

    if (Clip* clip = made->asClip()) {
        if (!child.heldFrame.empty()) {
            clip->gotoAndStop(child.heldFrame);
        } else if (!child.startFrame.empty() || child.startOffset != 0) {
            const int start =
                (child.startFrame.empty() ? 1 : clip->frameOf(child.startFrame)) + child.startOffset;
            // Wraps a start beyond the end: offset 7 without a label in a clip of 5 frames gives
            // start 8, then 7 % 5 + 1 = 3.
            clip->gotoAndPlay((start - 1) % clip->totalFrames() + 1);
        }
    }
    return made;
}

void Clip::fill(Slot& slot, int frame) {
    slot.node = makeChild(*slot.definition, frame);
    slot.heldFrame = nullptr;

    // Directly above the nearest earlier child of the definition that is still here.
    int index = 0;
    // A node that a script took out is still in its slot, but childIndex() gives −1 for it, so
    // index stays 0 and the search goes on downwards. If A, B and C are defined and B is absent, C
    // goes right above A.
    for (const Slot* earlier = &slot; index == 0 && earlier != slots_.data();)
        if ((--earlier)->node)
            index = childIndex(*earlier->node) + 1;
    addChildAt(slot.node, index);
}

// A mask shape is made for this child alone, while a named mask is shared with the child of that
// name. That child must be present already, or node() throws.
void Clip::attachMask(const Slot& slot, int frame) const {
    if (slot.definition->maskShape)
        slot.node->setMask(makeChild(*slot.definition->maskShape, frame));
    else if (!slot.definition->maskName.empty())
        slot.node->setMask(node(slot.definition->maskName).shared_from_this());
}

// Named children

Node* Clip::findNamed(std::string_view name) const {
    // Slots come first and go by the defined name, so a timeline child is found even after a
    // script has taken it out of children_. Children added by code are found last.
    for (const Slot& slot : slots_)
        if (slot.node && slot.definition->name == name)
            return slot.node.get();
    for (const Slot& slot : slots_)
        if (slot.definition->permanent && slot.definition->name.empty() && slot.node)
            if (Node* found = slot.node->asClip()->findNamed(name))
                return found;
    for (const NodePtr& child : children_)
        if (child->name() == name)
            return child.get();
    return nullptr;
}

Node* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    // For "panel.button.label" this finds "panel" and leaves "button.label" to that clip; a step
    // that is not a clip ends in null.
    Node* first = path.empty() ? nullptr : findNamed(path.substr(0, dot));
    if (!first || dot == std::string_view::npos)
        return first;
    return first->asClip() ? first->asClip()->find(path.substr(dot + 1)) : nullptr;
}

Clip* Clip::findClip(std::string_view path) const {
    Node* found = find(path);
    return found ? found->asClip() : nullptr;
}

TextField* Clip::findText(std::string_view path) const {
    return dynamic_cast<TextField*>(find(path));
}

Node& Clip::node(std::string_view path) const {
    if (Node* found = find(path))
        return *found;
    fail("no child " + inQuotes(path));
}

Clip& Clip::clip(std::string_view path) const {
    if (Clip* found = node(path).asClip())
        return *found;
    fail("the child " + inQuotes(path) + " is not a clip");
}

TextField& Clip::text(std::string_view path) const {
    if (auto* found = dynamic_cast<TextField*>(&node(path)))
        return *found;
    fail("the child " + inQuotes(path) + " is not a text field");
}

// Children

int Clip::childIndex(const Node& child) const {
    if (child.parent_ != this)
        return -1;
    return static_cast<int>(std::ranges::find(children_, &child, &NodePtr::get) - children_.begin());
}

void Clip::addChild(NodePtr child) {
    addChildAt(std::move(child), childCount());
}

void Clip::addChildAt(NodePtr child, int index) {
    // Holding itself or a clip it lies in would close the tree into a ring.
    if (child.get() == this || isInside(*child))
        fail("cannot hold itself");
    child->removeFromParent();
    child->parent_ = this;
    // The index counts after the child has left its old parent. Moving A to 2 in A, B, C leaves B,
    // C and then gives B, C, A.
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), std::move(child));
}

void Clip::removeChild(Node& child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    // The child goes last, when the list is whole again: what is bound to it may use the list as it ends.
    const NodePtr removed = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    removed->parent_ = nullptr;
}

void Clip::removeChildren() {
    // The list is emptied before any child can end, so code that runs as one ends sees no
    // half-cleared list.
    const auto removed = std::exchange(children_, {});
    for (const NodePtr& child : removed)
        child->parent_ = nullptr;
}

// The timeline

int Clip::totalFrames() const {
    return definition_->timeline.frames;
}

std::optional<int> Clip::findLabel(std::string_view label) const {
    return definition_->timeline.findLabel(label);
}

std::vector<std::pair<std::string, int>> Clip::labels() const {
    auto sorted = definition_->timeline.labels;
    std::ranges::stable_sort(sorted, {}, &std::pair<std::string, int>::second);
    return sorted;
}

int Clip::frameOf(std::string_view label) const {
    try {
        return definition_->timeline.frameOf(label);
    } catch (const Error& error) {
        fail(error.what());
    }
}

void Clip::play() {
    playing_ = totalFrames() > 1;
}

void Clip::jump(int frame, bool playing) {
    // Set before enter(), so that the new frame's script has the last word on playing or stopping.
    playing_ = playing && totalFrames() > 1;
    frame = std::clamp(frame, 1, totalFrames());
    // Jumping to the current frame changes only whether it plays; the script does not run again.
    if (frame != frame_)
        enter(frame);
}

void Clip::enter(int frame) {
    frame_ = frame;
    showFrame(frame);
    runScript();
}

void Clip::showFrame(int frame) {
    for (Slot& slot : slots_) {
        const ChildDefinition& child = *slot.definition;
        if (!child.changes)
            continue;
        const bool shown = child.shownOn(frame);
        if (child.permanent) {
            // A permanent child stays in the tree and keeps its state while out of frame; others
            // are dropped and made afresh when shown again.
            slot.node->inFrame_ = shown;
        } else if (shown && !slot.node) {
            fill(slot, frame);
            attachMask(slot, frame);
        } else if (!shown && slot.node) {
            // The slot is emptied first, while the temporary pointer keeps the node alive through
            // the call. A child that was moved to another parent stays there, because
            // removeChild() ignores it.
            removeChild(*std::exchange(slot.node, nullptr));
        }
        if (shown)
            poseChild(slot, frame);
    }
}

void Clip::poseChild(Slot& slot, int frame) {
    const ChildDefinition& child = *slot.definition;
    Clip* clip = slot.node->asClip();
    if (!child.animation.empty()) {
        slot.node->followTimeline(child.animation.poseAt(frame));
        const std::string* held = child.animation.heldFrameAt(frame);
        // Acts only when the timeline's held frame changes, so a frame set by a script in between
        // survives until then. When the hold ends, the clip returns to the definition's held
        // frame, or to frame 1.
        if (clip && held != std::exchange(slot.heldFrame, held))
            clip->gotoAndStop(held ? *held : child.heldFrame.empty() ? "1" : child.heldFrame);
    }
    if (child.maskShape && !child.maskShape->animation.empty() && slot.node->mask())
        slot.node->mask()->followTimeline(child.maskShape->animation.poseAt(frame));
    // Only the look follows: frame_ and the script of the inner clip are left alone.
    if (clip && clip->definition_->followsParent)
        clip->showFrame(frame);
}

void Clip::runScript() {
    const auto script = definition_->scripts.find(frame_);
    if (script == definition_->scripts.end())
        return;
    if (scriptDepth_ >= MAX_SCRIPT_DEPTH)
        fail("its scripts jump to each other without end");

    // An action may remove this clip from its parent and drop the last other reference to it.
    const ClipPtr alive = shared();
    ++scriptDepth_;
    // A jump runs the new frame's script inside this loop, one level deeper, and the remaining
    // actions here follow after it.
    for (const Action& action : script->second)
        perform(action);
    --scriptDepth_;
}

void Clip::perform(const Action& action) {
    const auto actor = [&]() -> Node& { return action.target.empty() ? *this : node(action.target); };
    const auto actingClip = [&]() -> Clip& { return action.target.empty() ? *this : clip(action.target); };
    switch (action.verb) {
    case Action::Verb::Stop:
        return actingClip().stop();
    case Action::Verb::Play:
        return actingClip().play();
    case Action::Verb::Hold:
        return actingClip().gotoAndStop(action.word);
    case Action::Verb::Goto:
        return actingClip().gotoAndPlay(action.word);
    case Action::Verb::Sound:
        return still_ ? void() : platform::callCopy(library_->onSoundCue, action.word);
    case Action::Verb::Show:
        return actor().setVisible(true);
    case Action::Verb::Hide:
        return actor().setVisible(false);
    case Action::Verb::Alpha:
        return actor().setAlpha(action.numbers.x);
    case Action::Verb::Place:
        return actor().setPosition(action.numbers.x, action.numbers.y);
    case Action::Verb::Touch:
        return applyTouch(actor(), action.touch);
    case Action::Verb::Empty:
        return actingClip().removeChildren();
    case Action::Verb::Remove:
        return actor().removeFromParent();
    }
}

void Clip::collectPlaying(std::vector<ClipPtr>& clips) {
    // Leaves out the whole subtree, so clips inside a still or out-of-frame clip do not advance
    // either. Elsewhere children are listed before their parent.
    if (still_ || !inFrame())
        return;
    for (const NodePtr& child : children_)
        if (Clip* clip = child->asClip())
            clip->collectPlaying(clips);
    if (playing_)
        clips.push_back(shared());
}

void Clip::advance() {
    // Listed first, so that a clip which a script makes or starts keeps its first frame for one whole frame.
    std::vector<ClipPtr> clips;
    collectPlaying(clips);
    // Playing is tested again because an earlier script may have stopped the clip. The last frame
    // wraps round: 10 % 10 + 1 = 1.
    for (const ClipPtr& clip : clips)
        if (clip->playing_)
            clip->enter(clip->frame_ % clip->totalFrames() + 1);
}

// Size and touch

Rect Clip::boundsUnder(const Matrix& map) const {
    Rect bounds;
    // Maps each child's own bounds directly through the combined matrix, which stays tighter than
    // turning an already enclosing box.
    for (const NodePtr& child : children_)
        if (child->inFrame())
            bounds = bounds.united(child->boundsUnder(map * child->matrix()));
    return bounds;
}

bool Clip::covers(Point local) const {
    return std::ranges::any_of(children_, [local](const NodePtr& child) {
        const auto point = reach(*child, local);
        return point && child->covers(*point);
    });
}

Node* Clip::pick(Point local, Node* owner) {
    Node* self = receiver(*this, owner);
    if (touchChildren_) {
        // With a hit area, drawings stop counting as touches on this clip, but named children can
        // still take theirs.
        Node* drawingOwner = hitArea_ ? nullptr : self;
        // Goes from the top down, so the uppermost child that accepts the touch wins.
        for (const NodePtr& child : std::views::reverse(children_)) {
            const auto point = reach(*child, local);
            if (!point)
                continue;
            if (Clip* clip = child->asClip()) {
                if (Node* target = clip->pick(*point, drawingOwner))
                    return target;
            } else if (Node* target = receiver(*child, drawingOwner); target && child->covers(*point)) {
                return target;
            }
        }
    }
    if (!self)
        return nullptr;
    // The hit area may sit anywhere in the tree, so the point is handed over in global units.
    if (hitArea_)
        return hitArea_->hitTest(localToGlobal(local)) ? self : nullptr;
    // If the children were searched, no drawing was hit and the touch passes on. If they are
    // closed to touch, the clip answers as one shape.
    return !touchChildren_ && covers(local) ? self : nullptr;
}

} // namespace display
