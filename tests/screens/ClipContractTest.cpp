/*
 * Checks the real interface clips against what the controllers rely on: the frame and place where
 * they rest, the frames where their segments stop, the sounds on the way, and what is hidden or
 * takes touches. `make` builds a clip from a dotted path and keeps it alive in `made`, while the
 * library's sound callback fills `cues`. `play` then steps a clip frame by frame and writes both
 * down as one text. The last two tests put clips on a stage and work with touch points and a
 * simulated finger.
 */
#include "screens/DecideButton.h"
#include "support/StageFixture.h"

#include <gmock/gmock.h>

namespace {

using display::Point;

/// What the controllers expect of the interface clips, so that a redrawn clip cannot leave one waiting for
/// ever.
class ClipContract : public support::StageFixture {
protected:
    // The callback is set before a test makes its first clip, so sounds cued while a clip is being
    // built are recorded too.
    ClipContract() {
        library.onSoundCue = [this](const std::string& sound) { cues.push_back(sound); };
    }

    /// A path is a clip's name, and then the names of children.
    display::Clip& make(const std::string& path) {
        // Splits at the first dot only. The rest goes to `clip` as one path, so
        // `HeaderAnime.headerMC.orep5` makes `HeaderAnime` and looks up `headerMC.orep5` in it.
        const auto dot = path.find('.');
        // Replaces the clip made before, so a reference returned earlier must not be used after
        // the next call.
        made = library.make(path.substr(0, dot));
        return dot == std::string::npos ? *made : made->clip(path.substr(dot + 1));
    }

    /// Plays from a frame or label, and tells what happened: "29:startGong 51:stop".
    std::string play(display::Clip& clip, const std::string& from) {
        std::string events;
        // Leaves from the last frame, so that the jump to `from` is a real move even for a clip
        // already resting there.
        clip.gotoAndStop("last");
        // Drops the sounds of building the clip and of the jump to the end, which are not part of
        // the segment.
        cues.clear();
        clip.gotoAndPlay(from);
        // Looks at one frame more than the clip has. A clip that still plays after that many steps
        // has no stop on its way and counts as looping.
        for (int step = 0; step <= clip.totalFrames(); ++step) {
            // Taken before the clip advances, so a sound is noted with the frame that cued it. The
            // exchange below empties the list, and no sound is written twice.
            const std::string frame = std::to_string(clip.currentFrame()) + ':';
            for (const std::string& sound : std::exchange(cues, {}))
                events += frame + sound + ' ';
            if (!clip.isPlaying())
                return events + frame + "stop";
            clip.advance();
        }
        return events + "loops";
    }

    // Owns the clip, or the parent of the child, that the latest `make` returned.
    display::ClipPtr made;
    // Sounds cued since the list was last emptied, in order.
    std::vector<std::string> cues;
};

TEST_F(ClipContract, EachRestsSilentlyOnItsFrameAndInItsPlace) {
    // The frame is where the clip stands when its parent has just been made. Three clips of the
    // scene rest on frame 2, the others on frame 1.
    const struct {
        const char* path;
        int frame;
        Point place;
    } cases[] = {
        {"PomriScene.showItemPop", 1, {-100, -100}},
        {"PomriScene.commentPop", 1, {-100, -100}},
        {"PomriScene.logPop", 1, {0, 0}},
        {"PomriScene.videoRewardPop", 1, {320, 480}},
        {"PomriScene.videoManualPop", 1, {320, 480}},
        {"PomriScene.replayPop", 1, {-100, -100}},
        {"PomriScene.myAppLinkPop", 1, {-100, -100}},
        {"PomriScene.settingView", 1, {320, 480}},
        {"PomriScene.noTouchView", 1, {320, 480}},
        {"PomriScene.curtainView", 2, {0, 0}},
        {"PomriScene.fightView", 2, {320, 324}},
        {"PomriScene.hartStageName", 2, {332, 362}},
        {"PomriScene.resultView", 1, {0, 0}},
        {"PomriScene.normalView", 1, {0, 0}},
        {"PomriScene.missView", 1, {0, 0}},
        {"PomriScene.clearAnime", 1, {319, 558}},
        {"PomriScene.normalClearAnime", 1, {320, 560}},
        {"PomriScene.secretClearAnime", 1, {320, 560}},
        {"PomriScene.tobeAnime", 1, {320, 560}},
        {"StageSelectScene.reviewPop1", 1, {-100, -100}},
        {"StageSelectScene.thunkPop", 1, {-100, -100}},
        {"StageSelectScene.collectionScroll", 1, {-100, -100}},
    };
    for (const auto& [path, frame, place] : cases) {
        SCOPED_TRACE(path);
        const display::Clip& clip = make(path);
        EXPECT_FALSE(clip.isPlaying());
        // Compared as one tuple, so a failure prints frame and position together.
        EXPECT_EQ(std::tuple(clip.currentFrame(), clip.x(), clip.y()), std::tuple(frame, place.x, place.y));
    }
    // Looked at after the loop, so it covers the making of the whole list of clips.
    EXPECT_THAT(cues, testing::IsEmpty());
}

TEST_F(ClipContract, EachSegmentCuesItsSoundsAndStops) {
    const struct {
        const char* path;
        // A frame number written as text, or a label.
        const char* from;
        // Ends with the frame where the clip stopped, which is where a controller waiting for the
        // end would find it. `Rose` has no such frame and must go on looping.
        const char* events;
    } cases[] = {
        {"ShowItemPop", "showItem", "4:stop"},
        {"ShowItemPop", "closeItem", "6:stop"},
        {"ReviewPop1", "2", "8:stop"},
        {"ReviewPop1", "9", "13:stop"},
        {"CommentPop", "2", "8:stop"},
        {"ThunkPop", "2", "6:stop"},
        {"LogPop", "2", "6:stop"},
        {"LogPop", "7", "8:stop"},
        {"VideoRewardPop", "2", "6:stop"},
        {"ReplayPop", "2", "7:stop"},
        {"MyAppLinkPop", "2", "7:stop"},
        {"CurtainView", "2", "104:stop"},
        {"FightView", "2", "29:startGong 51:stop"},
        {"HartStageName", "2", "31:stop"},
        {"SelectsPop.detailSelect", "2", "10:stop"},
        {"SelectsPop.detailSelect", "detailSelectedAnime", "33:stop"},
        {"HeaderAnime.headerMC.orep5", "2", "17:stop"},
        {"CommentGirl.armAnime", "1", "10:pashi 16:pashi 72:stop"},
        {"StageImageSlot.clearMark", "2", "7:clear2 28:stop"},
        {"StageImageSlot.normalMark", "2", "7:clear2 28:stop"},
        {"SharePop.copy_anim", "2", "32:stop"},
        {"SunglassesEffect", "1", "24:stop"},
        {"Rose", "bra", "loops"},
        {"ClearAnime", "3", "40:stop"},
        {"NormalClearAnime", "3", "40:stop"},
        {"SecretClearAnime", "3", "40:stop"},
        {"ToBeAnime", "3", "62:stop"},
        {"ClearAnime.stageNameAnime", "3", "8:tobe 26:stop"},
        {"ClearAnime.kirakira", "3", "3:clear 28:stop"},
        {"NormalClearAnime.kirakira", "3", "3:clear_normal 30:stop"},
        {"SecretClearAnime.kirakira", "3", "3:clear_normal 29:stop"},
        {"SecretClearAnime.titleAnime", "3", "8:stop"},
        {"MissView.stageNameAnime", "2", "8:tobe 26:stop"},
        {"MissView.titleAnime", "2", "4:tobe 36:stop"},
        {"ResultView.titleAnime.titleImage.getanim", "1", "5:kirakira 32:stop"},
    };
    // The clip is made afresh for each segment, so one case cannot leave its state to the next.
    for (const auto& [path, from, events] : cases)
        EXPECT_EQ(play(make(path), from), events) << path << " from " << from;
}

TEST_F(ClipContract, WhatMustNotBeSeenHidesItself) {
    for (const char* path : {"PomriScene.filmLeft", "PomriScene.filmRight", "SharePop.copy_anim", "ToBeView.ad",
                             "ReplayView.ad", "InterAdMC.ad_dummy", "Zengamen.displayGuide", "Rose"})
        EXPECT_FALSE(make(path).visible()) << path;
    // Clear but still there: an alpha of 0 does not keep touches away, and the next test finds
    // `dummyTalkButton` and the blocker as touch targets.
    for (const char* path :
         {"PomriScene.dummyTalkButton", "NoTouchView", "DetailSelect.selectNode.dummySelect"})
        EXPECT_EQ(make(path).alpha(), 0) << path;
    // Hidden by leaving its parent rather than by a flag.
    EXPECT_EQ(make("Zengamen.stageGuide").parent(), nullptr);
    EXPECT_EQ(make("ToBeView.titleEffect").childCount(), 0);
    // The counterpart to the hidden clips above: this one has to show from the start.
    EXPECT_TRUE(make("SunglassesEffect").visible());
}

TEST_F(ClipContract, TouchesPassThroughTheTalkWindowAndAnOpenCurtainButNotTheBlocker) {
    const display::ClipPtr scene = show("PomriScene");
    // Takes the name without asking whether something was hit, so the point must lie on a target.
    const auto targetAt = [&](Point point) { return scene->targetAt(point)->name(); };
    const Point onTheLine{320, 700};
    scene->node("talkMC").setVisible(true);
    // The talk window is showing and covers this point, yet the button beneath gets the touch. The
    // rollback button inside the window still takes its own.
    EXPECT_EQ(targetAt(onTheLine), "dummyTalkButton");
    EXPECT_EQ(targetAt(scene->node("talkMC.rollbackButton").localToGlobal({})), "rollbackButton");

    display::Clip& curtain = make("CurtainView");
    // The curtain catches touches in the frame it starts with and lets them through on its last,
    // when it is open.
    EXPECT_NE(curtain.targetAt(onTheLine), nullptr);
    curtain.gotoAndStop("last");
    EXPECT_EQ(curtain.targetAt(onTheLine), nullptr);

    // Shown over the talk window, which is still visible, so the blocker must win against both the
    // window and the button below it.
    scene->node("noTouchView").setVisible(true);
    // The first corner has negative coordinates, so the blocker has to reach beyond the scene's
    // origin.
    for (const Point corner : {Point{-120, -150}, onTheLine, Point{760, 1270}})
        EXPECT_EQ(targetAt(corner), "noTouchView");
}

TEST_F(ClipContract, TheDecideButtonGivesOnlyWhileTheFingerIsOnIt) {
    const display::ClipPtr clip = show("NameDecideButton");
    // Gives the button a known place, so that the point used further down, 340 below it, is surely
    // off the button.
    clip->setPosition(320, 560);
    const screens::DecideButton button(*clip);

    driver.press("NameDecideButton");
    EXPECT_EQ(clip->scaleY(), 0.95);
    driver.release();
    EXPECT_EQ(clip->scaleY(), 1);

    driver.press("NameDecideButton");
    // The finger stays down and merely slides away. The button must spring back at that moment and
    // not wait for a release.
    driver.moveTo({320, 900});
    EXPECT_EQ(clip->scaleY(), 1);
}

} // namespace
