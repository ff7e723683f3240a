/*
 * Checks the talk window, which types a line out over several frames, and the log that keeps the
 * lines. The talk manager passes its lines on to the log through a pointer set in the constructor,
 * so a test can speak a line and then read the entry it left. Wherever typing matters, a test
 * steps a few frames and looks at the text fields, the writing state and the mark that invites the
 * player to go on.
 */
#include "stage/PlayFixture.h"

#include "save/MyFileManager.h"
#include "script/Speaker.h"
#include "stage/TalkTextManager.h"
#include "stage/TextLogController.h"
#include "toolkit/PopupView.h"

namespace {

using namespace stage;
using script::CharacterNo;
using testing::ElementsAre;

class TalkTest : public PlayFixture {
protected:
    TalkTest() {
        // The log is declared after the talk manager, so the two can be linked only here, when
        // both exist.
        talk.textLogCon = &log;
        logPop.setVisible(false);
        drive(popups, talk, log);
    }

    std::string typed(const char* field = "talkText") { return window.text(field).text(); }

    display::Clip& window = add("TalkMC");
    toolkit::PopupView popups{add("PopupView")};
    display::Clip& logPop = add("LogPop");
    TalkTextManager talk{services(), window};
    TextLogController log{services(), logPop, popups};
};

TEST_F(TalkTest, HoldsTapsBackThenCompletesTheLineThenLetsGo) {
    const std::string row = "一二三四五六七八九十一二三四五六七八九十";
    const std::string fullWindow = row + '\n' + row + '\n' + row;
    talk.setTalkText(fullWindow, CharacterNo::GIRL);
    // One character appears per frame, so 7 of the 60 are out by now.
    frames(7);
    EXPECT_TRUE(talk.isWriting());
    EXPECT_EQ(typed(), "一二三四五六七");

    talk.setPause(true);
    frames(5);
    EXPECT_EQ(typed(), "一二三四五六七");
    talk.setPause(false);

    frames();
    // Asking is not a plain query: the two calls to isWriting() here have no frame between them,
    // yet the first answers true and the second false. The whole text is there after the first, so
    // the order of these checks matters.
    EXPECT_TRUE(talk.isWriting());
    EXPECT_EQ(typed(), fullWindow);
    EXPECT_FALSE(talk.isWriting());
    frames();
    EXPECT_TRUE(driver().shows("canNextMark"));
}

TEST_F(TalkTest, ABigLineLastsOneLineAndIsNotCompletedByATap) {
    talk.nextTalkBigSet();
    talk.setTalkText("一二三四五六七八九十一二\n三四", CharacterNo::ME);
    frames(8);
    // A big line says that it is not being written even while it is, as the missing mark shows, so
    // a tap does not complete it.
    EXPECT_FALSE(talk.isWriting());
    EXPECT_FALSE(driver().shows("canNextMark"));
    driver().waitFor("canNextMark");
    EXPECT_EQ(typed("bigTalkText"), "一二三四五六七八九十一二\n三四");

    // This word brings up a picture of its own in place of text, so both text fields stay empty.
    // It also shows that the big setting lasted for one line only.
    talk.setTalkText("onchi", CharacterNo::GIRL);
    frames();
    EXPECT_TRUE(driver().shows("onchiText"));
    EXPECT_TRUE(driver().shows("canNextMark"));
    EXPECT_EQ(typed() + typed("bigTalkText"), "");
}

TEST_F(TalkTest, LabelsAndLogsEachLine) {
    services().myFileManager.setPlayerName("太郎");
    // Only the first NAME: is replaced by the player's name, as the log entry below shows.
    talk.setTalkText("NAME:とNAME:", CharacterNo::CUSTOMER);
    talk.setTalkText("はい", CharacterNo::CUSTOMER, true);
    EXPECT_EQ(window.text("nameText").text(), "客2");
    // An unknown speaker number is accepted: the line is shown without a name tag and logged with
    // an empty name.
    talk.setTalkText("だれ", 99);
    EXPECT_EQ(window.clip("talkLine").currentFrame(), 3);
    EXPECT_FALSE(driver().shows("nameTag"));
    talk.setTalkText("雨だ", CharacterNo::NONE);
    EXPECT_FALSE(driver().shows("talkLine"));

    // Four lines were spoken. After a rollback with a number larger than that and one pop, the
    // first three are left.
    log.rollBackTextsLog(9);
    log.popTextsLog();
    EXPECT_THAT(log.textsLog(),
                ElementsAre(TextLogEntry{"客1", "太郎とNAME:"},
                            TextLogEntry{"客2", "はい", LogTextTag::SELECTED_TEXT}, TextLogEntry{"", "だれ"}));
}

TEST_F(TalkTest, TheLogShowsMarkupAsTextAndOpensAtItsTop) {
    log.setTextsLog("<b>", "1 < 2 & COLOR2:", LogTextTag::PLANE_TEXT);
    // Makes the log longer than its view, so that there is something to scroll.
    for (int i = 0; i < 30; ++i)
        log.setTextsLog("俺", "えらんだ", LogTextTag::SELECTED_TEXT);
    log.startShowPop();
    frames(8);
    const display::TextField& rows = logPop.text("logView.logScrollView.container.logTexts");
    EXPECT_THAT(rows.text(), testing::StartsWith("<b> : 1 < 2 & COLOR2:\n"));
    EXPECT_THAT(rows.htmlText(), testing::HasSubstr("#FF61BA\">俺 : えらんだ"));

    const double top = rows.globalBounds().y;
    driver().dragFrom({320, 700}, {0, -300});
    EXPECT_LT(rows.globalBounds().y, top - 200);
    driver().tap("logView.closeButton");
    driver().waitUntilGone("LogPop");
    // Closing a log that is already closed does nothing, so just one closing sound is heard.
    log.startClosePop();
    EXPECT_THAT(heard(), ElementsAre("OpenPopSound", "ClosePopSound"));

    log.startShowPop();
    frames(8);
    // The log was left scrolled down, and opening it again brings it back to the top.
    EXPECT_EQ(rows.globalBounds().y, top);
}

} // namespace
