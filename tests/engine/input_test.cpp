/*
 * Sends pointer and key events to a test stage and checks which node they reach and what it does
 * with them. Hits go by drawn shape, not by bounding box, and keys go to a focused text field
 * before the stage. Listeners are held by the fixture's scope.
 */
#include "engine/clip_fixture.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using InputTest = ClipFixture;

TEST_F(InputTest, ThePointerMeetsWhatIsDrawnThere) {
    Clip& scene = show(R"(<clip name="T">
        <rect name="floor" w="1024" h="768"/>
        <picture name="star" src="ui/star" x="100" y="100"/>
        <rect name="turned" x="300" y="100" w="100" h="10" rotation="90"/>
        <rect name="deaf" x="400" w="50" h="50" mouse="false"/>
        <rect name="hidden" x="500" w="50" h="50" visible="false"/>
        <group><rect name="masked" x="600" w="100" h="100"/><ellipse x="650" y="50" w="100" h="100" mask="true"/></group>
    </clip>)");
    // The shape is clear but still catches the pointer, except in the round hole cut out of its
    // middle.
    scene.add(Sprite::shape(CLEAR, rectangle({0, 400, 200, 200}), {ellipse({50, 450, 100, 100})}))->set_name("cover");

    const Rect star = scene.part("star").bounds();
    // The turned bar covers x 290 to 300 and y 100 to 200, so (350, 105), where it would lie
    // unturned, meets the floor. The mask is a circle round (650, 50), which leaves out the corner
    // at (603, 3).
    const std::pair<Point, const char*> cases[] = {
        {star.centre(), "star"}, {{star.x + 2, star.y + 2}, "floor"},
        {{295, 190}, "turned"},  {{350, 105}, "floor"},
        {{425, 25}, "floor"},    {{525, 25}, "floor"},
        {{650, 50}, "masked"},   {{603, 3}, "floor"},
        {{55, 455}, "cover"},    {{100, 500}, "floor"},
    };
    for (const auto& [point, name] : cases) EXPECT_EQ(stage.node_at(point)->name(), name) << point.x << "," << point.y;
    // contains() asks about the shape alone, so it holds even for a node that ignores the mouse.
    EXPECT_TRUE(scene.part("deaf").contains({425, 25}));
}

TEST_F(InputTest, AButtonFollowsThePointerAndIsClickedOnlyByAPressOnIt) {
    Clip& button = show(
        R"(<clip name="T" button="true"><repeat count="3" as="i"><frame><rect w="50" h="50"/></frame></repeat></clip>)");
    int clicks = 0;
    int releases = 0;
    scope.listen(button, CLICK, [&] { ++clicks; });
    scope.listen(stage, POINTER_UP, [&] { ++releases; });

    stage.pointer_move({10, 10});
    EXPECT_EQ(button.frame(), 2);
    EXPECT_TRUE(stage.shows_hand());
    stage.pointer_down({10, 10});
    EXPECT_EQ(button.frame(), 3);
    stage.pointer_up({90, 10});
    EXPECT_EQ(button.frame(), 1);
    stage.pointer_down({90, 10});
    // Neither half is enough: the first press was released outside, and this one began outside.
    stage.pointer_up({10, 10});
    EXPECT_EQ(clicks, 0);

    click({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 3);

    button.set_x(200);
    // No pointer event is sent here; the button has to notice by itself that it has moved away.
    wait(200ms);
    EXPECT_EQ(button.frame(), 1) << "it has moved from under a resting pointer";
}

TEST_F(InputTest, AListenerMayRemoveTheNodeThatItListensTo) {
    Clip& dialog = show(R"(<clip name="T"><rect name="close" w="50" h="50"/></clip>)");
    // The listener removes its own node's whole tree while the click is still being delivered, so
    // the stage must not depend on that tree afterwards.
    scope.listen(dialog.part("close"), CLICK, [&] { stage.root().remove_children(); });
    click({10, 10});
    EXPECT_EQ(stage.node_at({10, 10}), nullptr);
}

TEST_F(InputTest, TextIsEditedByWholeCharactersAndKeysReachTheStageOnlyWithoutFocus) {
    const Clip& form = show(R"(<clip name="T">
        <text name="a" w="100" h="30" editable="true">old</text><text name="b" y="50" w="100" h="30" editable="true"/></clip>)");
    form.text("b").restrict_input("0123456789", 2);
    std::vector<Key> keys;
    scope.listen(stage, KEY_DOWN, [&](const KeyEvent& event) { keys.push_back(event.key); });

    click({10, 10});
    stage.type("ёж!");
    // From behind "!", left and backspace remove the whole two-byte "ж". Q goes to the focused
    // field and so never reaches the stage, and tab moves on to "b".
    for (const Key key : {Key::left, Key::backspace, Key{'Q'}, Key::tab}) stage.key_down(key);
    // x is not an allowed character, and 7 would be a third one, so 42 remains.
    for (const char* typed : {"4", "x", "2", "7"}) stage.type(typed);
    click({500, 500});
    stage.key_down(Key{'1'});

    EXPECT_EQ(form.text("a").text(), "ё!");
    EXPECT_EQ(form.text("b").text(), "42");
    EXPECT_THAT(keys, ElementsAre(Key{'1'}));
}

}  // namespace
}  // namespace pendrake
