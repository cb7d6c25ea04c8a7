/*
 * Plays the hidden-object room by clicking its objects and moving a test clock, then checks the
 * sounds, the counter and the windows the scene asks for. A click only sends an object flying; the
 * counter and the end of the level wait for the landing, so the tests wait out the flight before
 * they look.
 */
#include "scene_fixture.h"
#include "scenes/hidden/game_hidden.h"

namespace pendrake {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Duration FLIGHT = 1800ms;

struct Room : SceneFixture<GameHidden> {
    explicit Room(int passed = 9) : SceneFixture(passed) { enter(); }

    void enter() {
        scene.update_level_content(game_data.loading->hiddens[0]());
        scene.show_level(9);
    }
    void find(std::size_t count) {
        for (const RoomElem& elem : scene.room_elems().first(count)) click(elem.pt);
    }
    std::size_t objects() const { return scene.room_elems().size(); }
    int found() { return std::stoi(text("items_container/txt")); }
};

TEST(HiddenRoom, AnObjectCountsOnceWhenItHasLanded) {
    Room room;
    room.find(1);
    // The list still begins with the same object, so this clicks the same spot again and is heard
    // as a wrong click.
    room.find(1);
    EXPECT_EQ(room.times_heard("object_fly"), 1);
    EXPECT_EQ(room.times_heard("wrong_click"), 1);
    EXPECT_TRUE(room.shows("MistakeAnim"));

    room.wait(FLIGHT - 200ms);
    EXPECT_EQ(room.found(), 0);
    room.wait(1300ms);
    EXPECT_EQ(room.found(), 1);
    EXPECT_THAT(room.part("moving_holder").children(), IsEmpty());
}

TEST(HiddenRoom, TheLastLandingWinsIt) {
    for (const int passed : {9, 12}) {
        Room room(passed);
        room.find(room.objects());
        room.wait(FLIGHT);
        ASSERT_THAT(room.windows, SizeIs(1));
        EXPECT_EQ(room.windows[0].window_id, "hidden_complete");
        // Level 9 is new to a player who has passed 9, and the total goes to 10; for one who has
        // passed 12 it is a replay, and the total stays 12.
        EXPECT_EQ(room.windows[0].new_level, passed == 9);
        EXPECT_EQ(room.user_data.levels_passed(), std::max(passed, 10));
    }
}

TEST(HiddenRoom, WhatFliesWhenThePlayerLeavesCountsForNothing) {
    for (const bool comes_back : {false, true}) {
        Room room;
        room.find(room.objects());
        room.scene.destroy();
        if (comes_back) room.enter();
        room.wait(FLIGHT);
        EXPECT_THAT(room.windows, IsEmpty());
        // Without a return the old counter ends at something other than 0, though no window opens;
        // a room entered again must stay at 0.
        EXPECT_EQ(room.found() == 0, comes_back);
    }
}

TEST(HiddenRoom, AHintMarksAnObjectThatIsLeftAndThenRecharges) {
    Room room;
    room.find(room.objects() - 1);
    room.scene.finish_tutorial();
    room.wait(3s);
    EXPECT_FALSE(room.shows("RoomHintAnim"));

    room.click_on("button_hint");
    EXPECT_EQ(room.times_heard("hidden_hint"), 2) << "the story's hint was free";
    room.wait(1200ms);
    EXPECT_EQ(room.part("RoomHintAnim").to_stage(), room.scene.room_elems().back().pt);

    // Counting the 1.2 s above, the next click comes 19.2 s after the hint and is ignored without
    // a wrong-click sound; at 20.2 s the hint works again.
    room.wait(18s);
    room.click_on("button_hint");
    EXPECT_EQ(room.times_heard("hidden_hint"), 2);
    EXPECT_EQ(room.times_heard("wrong_click"), 0);
    room.wait(1s);
    room.click_on("button_hint");
    EXPECT_EQ(room.times_heard("hidden_hint"), 3);

    room.scene.destroy();
    room.enter();
    room.click_on("button_hint");
    EXPECT_EQ(room.times_heard("hidden_hint"), 4) << "a new room comes with a charged hint";
}

}  // namespace
}  // namespace pendrake
