/*
 * Defines clips as JSON inside the tests, builds them through the clip library and checks the
 * outcome: texts and children, the bounds of drawn shapes, the wording of errors, and pictures
 * read ahead of time. Definitions are added first; then make() or show() builds a clip, or check()
 * looks for its faults. Adding a name again replaces its definition, which the loops over many
 * cases rely on.
 */
#include "display/Error.h"
#include "display/TextField.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/StageFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace display;
using testing::AllOf;
using testing::HasSubstr;

using ClipFormat = support::StageFixture;

TEST_F(ClipFormat, VariantsVariablesCopiesAndLooksCompose) {
    // Values from "with" beat the "vars" of Gold, which beat those of Card, so who is B and price
    // is 5. In the caption $$ gives one dollar sign, hence "B: $5". The list passed as extras is
    // spliced in among the children, and its own $price is resolved too.
    library.addClips(R"({
      "Card": {"template": true, "vars": {"caption": "$who: $$${price}", "price": 1, "extras": ""}, "children": [
        {"name": "caption", "text": "$caption"}, {"name": "seal", "rect": [0, 0, 5, 5]}, "$extras",
        {"name": "dot$i", "rect": [0, 0, 1, 1], "repeat": 3, "step": "x=10"}]},
      "Gold": {"like": "Card", "vars": {"who": "A", "price": 5}, "set": {"caption": {"size": 50}, "seal": null},
               "add": [{"name": "top", "rect": [0, 0, 1, 1]}]},
      "Table": {"children": [{"name": "card", "clip": "Gold", "with": {"who": "B", "extras": [{"name": "extra", "text": "$price"}]}}]},
      "Lamp": {"vars": {"glow": ""}, "looks": {"off": {"word": "x"}, "on": {"word": "y", "glow": 1}, "dim": {"word": "y"}},
               "children": [{"text": "$word"}, {"text": "*", "if": "$glow"}]}
    })");
    const ClipPtr table = library.make("Table");
    EXPECT_EQ(table->text("card.caption").text(), "B: $5");
    EXPECT_EQ(table->text("card.caption").style().size, 50);
    EXPECT_EQ(table->text("card.extra").text(), "5");
    // Three repeats with a step of 10 put dot1 at 0, dot2 at 10 and dot3 at 20.
    EXPECT_EQ(table->node("card.dot3").x(), 20);
    EXPECT_EQ(table->find("card.seal"), nullptr);
    EXPECT_EQ(table->clip("card").children().back()->name(), "top");

    const ClipPtr lamp = show("Lamp");
    lamp->setPosition(100, 100);
    lamp->gotoAndStop("on");
    EXPECT_THAT(driver.texts(), testing::ElementsAre("y", "*"));
    // The word is "y" in both looks, so this very node has to survive the switch, while the star
    // goes because glow is blank again.
    const NodePtr word = lamp->children().front();
    lamp->gotoAndStop("dim");
    EXPECT_THAT(lamp->children(), testing::ElementsAre(word));
}

TEST_F(ClipFormat, APicturesBoundsComeFromItsShapes) {
    // In the first path -5.5.5 reads as -5.5 and .5, so y runs from 10 up to 4.5. The half circle
    // rises to -10 and half its stroke adds 2 all round. The curves reach only 10 and -10, though
    // their control points lie at 20 and -20. The last shape moves by 5 before it turns, so x from
    // 5 to 15 becomes y from 5 to 15.
    const std::pair<const char*, Rect> cases[] = {
        {"<path d='m10,10h20v-5.5.5z'/>", {10, 4.5, 20, 5.5}},
        {"<path d='M0,0A10,10 0 0 1 20,0' stroke='#000' stroke-width='4'/>", {-2, -12, 24, 14}},
        {"<path d='M0,0Q10,20 20,0T40,0'/>", {0, -10, 40, 20}},
        {"<defs><rect id='r' width='10' height='4'/></defs><use href='#r' x='5' transform='rotate(90)'/>",
         {-4, 5, 4, 10}},
    };
    for (const auto& [svg, expected] : cases) {
        library.addClips(std::string(R"({"Shape": {"children": [{"svg": ")") + svg + "\"}]}}");
        const Rect bounds = library.make("Shape")->localBounds();
        // Containment both ways with 0.1 to spare amounts to equality within a tolerance.
        EXPECT_TRUE(bounds.grown(0.1).contains(expected) && expected.grown(0.1).contains(bounds)) << svg;
    }
}

TEST_F(ClipFormat, AFaultNamesTheFileTheClipAndTheWord) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("children": [{"clip": "Nobody"}])", "Nobody"},
        {R"("children": [{"clip": "Bad"}])", "holds itself"},
        {R"("like": "Bad")", "like itself"},
        {R"("children": [{"art": "no/such"}])", "no/such.svg"},
        {R"("children": [{"art": "ui/icons#nothing"}])", "nothing"},
        {R"("children": [{"svg": "<g><path d='M0,0'></g>"}])", "does not close"},
        {R"("children": [{"svg": "<path d='M0,0L5'/>"}])", "M0,0L5"},
        {R"("children": [{"svg": "<text/>"}])", "<text>"},
        {R"("children": [{"rect": [0, 0, 1], "fill": "#fff"}])", "rect"},
        {R"("children": [{"text": "$gone"}])", "$gone"},
        {R"("children": [{"text": "a", "colour": "#fff"}])", "colour"},
        {R"("frames": 3, "children": [{"text": "a", "keys": "1 wobble=2"}])", "wobble"},
        {R"("frames": 3, "children": [{"clip": "Chara1", "keys": "1; 3 frame=bored"}])", "bored"},
        {R"("frames": 3, "script": {"3": "ghost.stop"})", "ghost"},
        {R"("frames": 3, "script": {"1": "goto 2", "2": "goto 1"})", "without end"},
        {R"("script": {"1": "explode"})", "explode"},
        {R"("frames": 3 "labels": {})", "syntax"},
        {R"("children": [{)", "missing"},
    };
    for (const auto& [body, word] : cases) {
        const auto build = [&, body = body] {
            library.addClips(std::string("{\n\"Bad\": {") + body + "}}", "bad.json");
            library.check("Bad");
        };
        EXPECT_THAT(build, testing::ThrowsMessage<Error>(AllOf(HasSubstr("bad.json:2"), HasSubstr(word))))
            << body;
    }
}

TEST_F(ClipFormat, APreparedClipIsMadeWithoutReadingItsPicturesAgain) {
    const platform::TemporaryFolder folder;
    auto& files = platform.files();
    files.write(folder.path() / "clips" / "prepared.json", R"({
      "Outer": {"children": [{"clip": "Inner"}, {"clip": "Inner", "at": [9, 0]}, {"children": [{"clip": "Deep"}]}]},
      "Inner": {"children": [{"art": "dots"}]},
      "Deep": {"children": [{"art": "rings"}, {"clip": "Missing"}]},
      "Other": {"children": [{"art": "blots"}]}})");
    for (const char* name : {"dots", "rings", "blots"})
        files.write(folder.path() / "art" / (std::string(name) + ".svg"),
                    R"(<svg xmlns="http://www.w3.org/2000/svg"><circle r="5"/></svg>)");
    library.addFolder(folder.path());

    // A fault is left for making the clip to report.
    library.prepare("Outer");
    int calls = 1;
    while (library.prepareSome(1) > 0)
        ++calls;
    EXPECT_GE(calls, 3);

    for (const char* name : {"dots", "rings", "blots"})
        files.remove(folder.path() / "art" / (std::string(name) + ".svg"));
    // Deep lists rings before Missing, so an error about Missing shows that the deleted pictures
    // were not needed again. Other was never prepared and fails on its own picture.
    EXPECT_THAT([&] { library.make("Outer"); }, testing::ThrowsMessage<Error>(HasSubstr("Missing")));
    EXPECT_THAT([&] { library.make("Other"); }, testing::ThrowsMessage<Error>(HasSubstr("blots.svg")));
}

TEST_F(ClipFormat, EveryFrameOfEveryShippedClipBuilds) {
    // A failure names its clip and does not end the loop, so one run reports all the faulty clips.
    for (const std::string& name : library.names())
        EXPECT_NO_THROW(library.check(name)) << name;
}

} // namespace
