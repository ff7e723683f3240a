/*
 * Checks how a TextField reads, writes, measures and wraps text. The expected sizes follow from
 * full-width characters being as wide as the font size and lines being as tall as font size times
 * leading, so they can be worked out by hand.
 */
#include "display/Html.h"
#include "display/TextField.h"
#include "support/StageFixture.h"

namespace {

using namespace display;

class Text : public support::StageFixture {
protected:
    std::shared_ptr<TextField> field(TextStyle style) {
        return std::make_shared<TextField>(platform.graphics(), std::move(style));
    }
};

TEST_F(Text, HtmlIsReadAsFarAsItMakesSense) {
    // The last case is a character cut off after two of its three bytes, which has to become a
    // single U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<P ALIGN=\"LEFT\">あ</P><p>い<br>う</p>", "あ\nい\nう"},
        {"a\r\nb\rc", "a\nb\nc"},
        {"&lt;&amp;&#x3042;&#12356;&bogus; & <b>x</b>", "<&あい&bogus; & x"},
        {"</font></font>1 < 2", "1 < 2"},
        {"<font size=\"-4\" color=\"nope\">\xE3\x81", "\xEF\xBF\xBD"},
    };
    const auto text = field({});
    for (const auto& [html, plain] : cases) {
        text->setHtmlText(html);
        EXPECT_EQ(text->text(), plain) << html;
    }
    text->setHtmlText(escapeHtml("<br>&amp;\"'"));
    EXPECT_EQ(text->text(), "<br>&amp;\"'");
}

TEST_F(Text, HtmlReadsBackWithItsColoursAndSizesAndIsMeasuredByThem) {
    const auto text = field({.size = 20, .color = 0xFFFFFF, .leading = 1.5});
    text->setHtmlText("あ<FONT COLOR=\"#FF61BA\" SIZE=\"40\">い</FONT>\rう");
    const std::string html = text->htmlText();
    EXPECT_EQ(
        html,
        R"(<P ALIGN="LEFT"><FONT SIZE="20" COLOR="#FFFFFF">あ</FONT><FONT SIZE="40" COLOR="#FF61BA">い</FONT></P>)"
        R"(<P ALIGN="LEFT"><FONT SIZE="20" COLOR="#FFFFFF">う</FONT></P>)");
    // The first line is 20 + 40 wide. Each line is as tall as its largest character times 1.5, so
    // the height is 60 + 30.
    EXPECT_DOUBLE_EQ(text->textWidth(), 60);
    EXPECT_DOUBLE_EQ(text->textHeight(), 90);
    text->setHtmlText(html);
    EXPECT_EQ(text->htmlText(), html);
}

TEST_F(Text, WrappingKeepsClosingMarksOffTheStartOfALineAndAlwaysEnds) {
    const auto text = field({.box = {0, 0, 30, 10}, .size = 10, .leading = 1, .wrap = true});
    text->setText("あいう。えお");
    // Three characters fit into 30, but the full stop may not start the second line, so it pulls
    // "う" down with it.
    EXPECT_EQ(text->lineCount(), 3) << "あい / う。え / お";
    EXPECT_TRUE(text->overflows());

    text->setStyle({.box = {0, 0, 4, 10}, .size = 10, .leading = 1, .wrap = true, .autoSize = true});
    // Not even one character fits into a width of 4, so each of the six gets a line of its own, 10
    // high.
    EXPECT_EQ(text->height(), 60);
}

TEST_F(Text, ATabIsDrawnAsAGapTheWidthOfASpace) {
    const auto text = field({.size = 24});
    stage.root().addChild(text);
    const auto drawn = [&](const char* html) {
        text->setHtmlText(html);
        return std::pair{text->textWidth(), driver.screenshot()};
    };
    // Each side pairs the width with a screenshot, so the tab has to match the space both as
    // measured and as drawn.
    EXPECT_TRUE(drawn("1\tセ") == drawn("1 セ"));
}

} // namespace
