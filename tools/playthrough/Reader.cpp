/*
 * Reads one visit to the play scene by looking at what is on the screen and tapping where a finger
 * would. readOn taps through the lines until there is a stop, and readTo answers each stop with
 * the next decision of the route: a choice is chosen, a picture is searched. At a fork not tried
 * before, while tickets last, the decision is taken, rolled back and taken again to check that the
 * scene comes back unchanged. A Reader is tied to the scene that is up when it is constructed and
 * must not be used after that scene is gone.
 */
#include "playthrough/Reader.h"

#include "display/TextField.h"
#include "frame/SceneController.h"
#include "save/MyFileManager.h"
#include "screens/PomriScene.h"

#include <cmath>

namespace playthrough {

using display::Clip;
using driver::Failure;

namespace {

/// In the picture, clear of every button.
constexpr driver::Point TAP_POINT{320, 400};
/// Long enough for the hold after a line, and for anything to slide or pop into place.
constexpr int HOLD_FRAMES = 9;
constexpr int SETTLE_FRAMES = 30;
/// No story goes on for this long without a decision.
constexpr int LONGEST_STRETCH = 24 * 60 * 10;
// Stops a search whose picture no longer moves. The tap is then tried where the spot lies.
constexpr int MOST_DRAGS = 24;

// The cast gives null both when there is no scene and when it is another kind of scene, so one
// check covers the two.
screens::PomriScene& playScene(frame::Services& services) {
    auto* scene = dynamic_cast<screens::PomriScene*>(services.sceneController.getStartScene());
    if (!scene)
        throw Failure("no stage is being played");
    return *scene;
}

/// The name of the one picture in a container.
std::string pictureIn(const Clip& container) {
    // The last child is the one drawn on top, so it is taken as the picture when there are
    // several.
    const Clip* picture = container.children().empty() ? nullptr : container.children().back()->asClip();
    if (!picture)
        return "nothing";
    // A clip with the label "calm" is taken for a figure, and its current frame is added as its
    // look. For other pictures the frame is left out, so that it does not count as a difference.
    const bool isFigure = picture->findLabel("calm").has_value();
    return picture->className() + (isFigure ? " look " + std::to_string(picture->currentFrame()) : "");
}

} // namespace

// The view and the story manager are kept by reference, so both must outlive the Reader. The
// constructor throws if no stage is being played.
Reader::Reader(frame::Services& services, driver::Driver& driver, const Onlooker& onlooker,
               std::set<std::string>& rolledBack)
    : services_(services), driver_(driver), onlooker_(onlooker), rolledBack_(rolledBack),
      scene_(playScene(services).view()),
      nextRow_([&story = playScene(services).storyManager()] { return story.currentStoryName(); }) {}

Clip& Reader::readTo(const Route& route) {
    // Each decision uses up exactly one stop. For a rollback, the tickets are checked before the
    // fork is entered in the set, so a fork met without tickets stays unmarked and can still be
    // tried on a later visit.
    for (const Decision& decision : route.decisions) {
        const Stop stop = readOn();
        if (stop == Stop::Escape)
            search(decision.branch);
        else if (stop != Stop::Choice)
            throw Failure("the story ended before the decision at " + decision.fork);
        else if (services_.myFileManager.getNTicketCount() > 0 && rolledBack_.insert(decision.fork).second)
            tryRollback(decision);
        else
            choose(decision.branch);
    }
    // After the last decision only a result may follow. Another choice or picture means that the
    // route and the story disagree.
    if (readOn() != Stop::Result)
        throw Failure("the story asks for a decision too many, at " + nextRow_());
    driver_.frames(SETTLE_FRAMES);
    show(resultView()->text("endingInfo.titleText").text());
    return *resultView();
}

void Reader::readReplay() {
    Stop stop = readOn();
    // A replay has no route to follow, so a picture is simply tapped until it goes. A choice ends
    // the loop and is a failure.
    for (; stop == Stop::Escape; stop = readOn())
        driver_.tapAt(TAP_POINT);
    if (stop != Stop::ReplayResult)
        throw Failure("the replay does not end in its pop-up, at " + nextRow_());
    driver_.frames(SETTLE_FRAMES);
}

// Every pass first looks for a stop, and only if there is none does it tap something and run one
// frame. The count is in frames: readLine has already run HOLD_FRAMES of them when it returns
// true, so those are added. At 14,400 frames without a stop the story counts as stuck.
Reader::Stop Reader::readOn() {
    for (int waited = 0; waited < LONGEST_STRETCH; ++waited) {
        if (resultView())
            return Stop::Result;
        if (scene_.node("replayPop").visible())
            return Stop::ReplayResult;
        if (choiceLayout())
            return Stop::Choice;
        if (escapePicture())
            return Stop::Escape;
        if (scene_.node("skipButton").visible() && driver_.canTap(scene_.node("skipButton")))
            driver_.tap(scene_.node("skipButton"));
        else if (display::Node& leave = scene_.node("myAppLinkPop.myAppLinkView.retryButton");
                 leave.isShown() && driver_.canTap(leave))
            driver_.tap(leave);
        else if (readLine())
            waited += HOLD_FRAMES;
        driver_.frames();
    }
    throw Failure("the story is stuck before " + nextRow_() + "\n" + driver_.describe());
}

// The view may be there before it is shown, so the ending information inside it has to be showing
// as well.
Clip* Reader::resultView() const {
    for (const char* name : {"resultView", "normalView", "missView", "releaseView"})
        if (Clip* view = scene_.findClip(name); view && view->node("endingInfo").isShown())
            return view;
    return nullptr;
}

Clip* Reader::choiceLayout() const {
    // A layout counts only once its first option has text, so a choice is not reported while it is
    // still empty.
    for (const char* name : {"selectsPop.selects1", "selectsPop.selects2"})
        if (Clip& layout = scene_.clip(name);
            layout.isShown() && !layout.text("select1.selectNode.bodyText").text().empty())
            return &layout;
    return nullptr;
}

Clip* Reader::escapePicture() const {
    const Clip& background = scene_.clip("backAnime");
    // Climbs from whatever a tap would hit to the direct child of the background. That child is a
    // picture to search if it holds "missAria". While it does not let touches through to its
    // children the answer is null, so readOn goes on waiting, and search can tell that its spot
    // was taken.
    for (display::Node* node = services_.stage.targetAt(TAP_POINT); node; node = node->parent())
        if (node->parent() == &background && node->asClip() && node->asClip()->find("missAria"))
            return node->asClip()->touchChildren() ? node->asClip() : nullptr;
    return nullptr;
}

bool Reader::readLine() {
    // If anything else lies under the tap point, the story is not waiting for a tap there.
    const display::Node* target = services_.stage.targetAt(TAP_POINT);
    if (target != &scene_.node("dummyTalkButton"))
        return false;
    // Someone who looks on waits for the whole line; otherwise the taps come as fast as they are taken.
    const bool talking = scene_.node("talkMC").visible();
    if (onlooker_ &&
        (talking ? !scene_.node("talkMC.canNextMark").visible() : !scene_.node("showItemPop").visible()))
        return false;
    driver_.frames(HOLD_FRAMES);
    // Checked again, since something may have come over the button during the hold. Even without a
    // tap the answer is true, because the frames have been spent and readOn must count them.
    if (services_.stage.targetAt(TAP_POINT) == target) {
        show(talking ? scene_.text("talkMC.talkText").text() : "item");
        driver_.tapAt(TAP_POINT);
    }
    return true;
}

void Reader::choose(int option) {
    driver_.frames(SETTLE_FRAMES);
    show("choice");
    driver_.tap(choiceLayout()->node("select" + std::to_string(option)));
    // Some options open a detail that has to be confirmed with a second tap; others are taken at
    // once.
    if (const Clip& detail = scene_.clip("selectsPop.detailSelect"); detail.visible()) {
        driver_.frames(SETTLE_FRAMES);
        show("detail " + std::to_string(option));
        driver_.tap(detail.node("selectNode.dummySelect"));
    }
    // Without this wait, readOn could find the same choice still open and report it as the next
    // one.
    driver_.waitUntil([this] { return !choiceLayout(); }, "the choice to close");
}

// Call only when readOn has just answered Escape, since the picture is used without a null check.
// The spots lie in the container if there is one, and only then is the picture dragged; otherwise
// they lie in the picture itself.
void Reader::search(int spot) {
    const Clip& picture = *escapePicture();
    const Clip* container = picture.findClip("container");
    const display::Node& area = (container ? *container : picture).node("tapAria" + std::to_string(spot));
    driver_.frames(SETTLE_FRAMES);
    show("search");

    constexpr double DRAG = 220;
    constexpr double MIDDLE = 530;
    constexpr double COMFORTABLE = 370; // From the middle.
    // A spot is near enough with its centre between y 160 and 900. From 1200 the offset is 670, so
    // the picture is dragged up by 220. If it follows the finger exactly, the offset becomes 450,
    // then 230, and the tap comes after two drags.
    for (int drags = 0; container && drags < MOST_DRAGS; ++drags) {
        const double offset = area.globalBounds().centre().y - MIDDLE;
        if (std::abs(offset) <= COMFORTABLE)
            break;
        driver_.dragFrom({TAP_POINT.x, MIDDLE}, {0, offset > 0 ? -DRAG : DRAG}, SETTLE_FRAMES);
        driver_.frames(SETTLE_FRAMES);
        // The first view was shown as "search", so the one after the first drag is "search 2".
        show("search " + std::to_string(drags + 2));
    }
    driver_.tap(area);
    driver_.waitUntil([this] { return !escapePicture(); }, "the spot to be taken", HOLD_FRAMES);
}

// However this ends, the branch has been taken and readTo can go on with the next decision.
// Without a rollback button the first choice stands; otherwise the choice is made again after the
// scenes are compared.
void Reader::tryRollback(const Decision& decision) {
    driver_.frames(SETTLE_FRAMES);
    const std::string before = describeScene();
    choose(decision.branch);

    // An option that is not spoken may lead straight into rows that have no rollback button.
    driver_.frames(HOLD_FRAMES);
    if (!driver_.canTap(scene_.node("talkMC.rollbackButton")))
        return;
    driver_.tap(scene_.node("talkMC.rollbackButton"));
    driver_.frames(SETTLE_FRAMES);
    // The manual does not appear every time, so it is closed only if it is there.
    if (driver_.shows("manual.okButton"))
        driver_.tap("manual.okButton");
    driver_.tap(scene_.node("videoRewardPop.videoRewardView.rollBackButton"));
    driver_.waitUntil([this] { return !scene_.node("fadeView").visible(); }, "the end of the rollback");

    // The rollback may land on lines before the choice, so they are read again up to it.
    if (readOn() != Stop::Choice)
        throw Failure("the rollback to " + decision.fork + " does not offer the choice again");
    driver_.frames(SETTLE_FRAMES);
    if (const std::string after = describeScene(); after != before)
        throw Failure("the rollback to " + decision.fork + " changes the scene from\n" + before + "to\n" +
                      after);
    choose(decision.branch);
}

// Hidden slots are left out and positions are cut to whole numbers, so a shift of less than a unit
// need not count as a change.
std::string Reader::describeScene() const {
    std::string text = pictureIn(scene_.clip("backAnime.image")) + "\n";
    for (const char* name : {"chara1", "chara2", "chara3", "chara4"})
        if (const Clip& slot = scene_.clip(name); slot.visible())
            text += pictureIn(slot.clip("charaMC")) + " at " + std::to_string(static_cast<int>(slot.x())) +
                    (slot.scaleX() < 0 ? " flipped\n" : "\n");
    return text + scene_.text("talkMC.talkText").text() + "\n";
}

// The name of the next row goes into the key, so the same words in another place count as
// something new.
void Reader::show(const std::string& what) const {
    if (onlooker_)
        onlooker_(nextRow_() + what, nextRow_().empty() ? "" : "before " + nextRow_());
}

} // namespace playthrough
