/*
 * Builds small clips from XML text, puts them on a test stage and checks their timelines,
 * parameters, error messages and text fitting. Time passes only when a test waits, so frame
 * numbers can be worked out exactly. A new clip stands at frame 1, and the counts below start from
 * there.
 */
#include "engine/clip_fixture.h"
#include "engine/display/text_field.h"
#include "engine/files.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ClipTest = ClipFixture;

// Lists the children in their order within the clip, which is also their depth, so one comparison
// checks both presence and stacking.
std::vector<std::string> names_in(const Clip& clip) {
    std::vector<std::string> names;
    for (const NodePtr& child : clip.children()) names.push_back(child->name());
    return names;
}

TEST_F(ClipTest, ChildrenComeAndGoWithTheirFramesAndKeepTheirDepth) {
    Clip& clip = show(R"(<clip name="T">
        <group name="under"/>
        <frame><group name="first"/></frame>
        <frame label="two"><group name="second"/></frame>
        <text name="txt" w="50" h="20"/>
    </clip>)");
    clip.add(Clip::create("added"));
    clip.text("txt").set_text("kept");

    clip.go_to_and_stop("two");
    EXPECT_THAT(names_in(clip), ElementsAre("under", "second", "txt", "added"));
    EXPECT_EQ(clip.text("txt").text(), "kept");

    // What the game has taken away is the game's: the timeline neither brings it back nor removes it.
    const NodePtr taken = stage.root().add(share(clip.part("second")));
    clip.part("under").remove();
    // "under" belongs to every frame yet stays away, because the game removed it. "second" belongs
    // to frame 2 only yet stays shown, because the game moved it to another parent.
    clip.go_to_and_stop(1);
    EXPECT_THAT(names_in(clip), ElementsAre("first", "txt", "added"));
    EXPECT_TRUE(taken->shown());
}

TEST_F(ClipTest, PlaysKeysThroughGroupsAndObeysStopsAndJumps) {
    Clip& clip = show(R"(<clip name="T" frames="20">
        <label name="idle" at="5"/><jump at="8" to="idle"/><label name="hurt" at="9"/><stop at="15"/>
        <group><rect name="dot" w="1" h="1"><key at="1" x="0"/><key at="11" x="100"/></rect></group>
    </clip>)");
    std::vector<int> stops;
    scope.listen(clip, CLIP_STOPPED, [&] { stops.push_back(clip.frame()); });

    clip.play();
    // Seven frames lead from 1 to 8, the eighth jumps to 5 and the ninth reaches 6.
    wait_frames(9);
    EXPECT_EQ(clip.frame(), 6);
    EXPECT_EQ(clip.label(), "idle");
    // The keys move the dot by 100 over ten frames, so five steps after frame 1 it stands at 50.
    // The group between it and the clip has no timeline of its own to disturb this.
    EXPECT_EQ(clip.part("dot").x(), 50);

    // Frame 9 lies beyond the jump at 8, so the clip runs on to the stop at 15. Played again, it
    // leaves that stop and halts at its last frame, 20, which is reported as well.
    clip.go_to_and_play("hurt");
    wait_frames(30);
    clip.play();
    wait_frames(30);
    EXPECT_THAT(stops, ElementsAre(15, 20));
}

TEST_F(ClipTest, AClipWaitsOffTheStageAndIsNotHurriedByComingBack) {
    const ClipPtr clip = share(show(R"(<clip name="T" frames="10" play="loop"/>)"));
    clip->remove();
    stage.root().add(clip);
    // Twelve frames from 1 in a loop of ten end at 3. Taking the clip off and adding it again must
    // not make it step twice a frame, and the five frames spent off the stage add nothing.
    wait_frames(12);
    clip->remove();
    wait_frames(5);
    EXPECT_EQ(clip->frame(), 3);
}

TEST_F(ClipTest, ParametersRepeatsAndSlotsBuildOnEachOther) {
    const Clip& clip = show(R"(
        <clip name="Row" params="n=2 step=10"><repeat count="{n}" as="i" from="1">
            <rect name="item_{i}" x="{step*(i - 1)}" w="5" h="5"/></repeat>
            <group name="inner" y="7"><slot/></group></clip>
        <clip name="WideRow" base="Row" params="gap=15" step="{2*gap}" n="3"><slot/></clip>
        <clip name="T"><use clip="Row" name="a"/><use clip="WideRow" name="b" x="100" gap="20"><group name="extra"/></use></clip>)");
    // Items of width 5 at 0 and 10 reach to 15.
    EXPECT_EQ(clip.clip("a").width(), 15);
    // The gap of 20 given by the user of the clip makes step 40, not the 30 of the default gap.
    // Item 3 lies at 40 * 2 = 80, and b itself at 100.
    EXPECT_EQ(clip.part("b/item_3").to_stage(), (Point{180, 0}));
    // The content passes through two slots: that of WideRow fills that of Row, which sits in
    // "inner".
    EXPECT_EQ(clip.part("extra").parent()->name(), "inner");
}

TEST_F(ClipTest, FaultsNameTheClipAndWhatIsWrong) {
    // A clip that uses itself would nest without end, so it is stopped by a limit on depth.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<picture src="no/such"/>)", "no/such"},    {R"(<rect w="1" h="1" rotate="3"/>)", "rotate"},
        {R"(<use clip="Broken"/>)", "too deeply"},     {R"(<group x="{w + 1}"/>)", "w + 1"},
        {R"(<text w="9" h="9" style="odd"/>)", "odd"},
    };
    for (const auto& [content, fault] : cases) {
        const std::string text = std::string("<clip name='Broken'>") + content + "</clip>";
        EXPECT_THAT([&] { show(text); }, ThrowsMessage<DataError>(AllOf(HasSubstr("Broken"), HasSubstr(fault))));
    }
    EXPECT_THAT([&] { show("<clip name='Broken'/>").part("button_ok"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("Broken"), HasSubstr("button_ok"))));
}

TEST_F(ClipTest, TextWrapsThenShrinksThenOwnsUp) {
    TextField& field =
        show(R"(<clip name="T"><text name="t" font="title" size="24" w="160" h="60"/></clip>)").text("t");
    field.set_text("Зажги фонари");
    const double two_lines = field.text_height();
    field.set_text("Зажги\nфонари");
    EXPECT_EQ(field.text_height(), two_lines);
    // Two lines at size 24 take more than 2 * 24, so the text was wrapped and not shrunk.
    EXPECT_GT(two_lines, 48);
    EXPECT_EQ(field.fitted_size(), 24);

    // A single word has no place to wrap, so only a smaller size makes it fit.
    field.set_text("Laternenanzünder");
    EXPECT_TRUE(field.fits());
    EXPECT_LT(field.fitted_size(), 24);
    EXPECT_LE(field.text_width(), 160);

    // One word is too long even at the smallest size; the other is a single sign, so its width
    // cannot be what makes it fail.
    for (const char* hopeless : {"Laternenanzündermeisterprüfung", "灯"}) {
        field.set_text(hopeless);
        EXPECT_FALSE(field.fits()) << hopeless;
        EXPECT_GE(field.fitted_size(), 14);
    }
}

}  // namespace
}  // namespace pendrake
