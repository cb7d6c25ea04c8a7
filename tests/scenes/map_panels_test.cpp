/*
 * Checks two parts of the map that run on time: the lives with their countdown, and the offer that
 * appears for a limited while. Settings shorten the waits to a minute, and the tests move the
 * clock by exact spans to stand just before and just after a change, also while the player is in a
 * level.
 */
#include "map_fixture.h"
#include "scenes/map/map_rules.h"

namespace pendrake {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(LivesPanel, WritesHoursOnlyWhenThereAreAny) {
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {-1s, "00:00"}, {303s, "05:03"}, {1799s, "29:59"}, {3723s, "1:02:03"}, {24h, "24:00:00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(format_lives_time(left), text);
}

TEST(LivesPanel, CountsDownToEachLifeUntilTheyAreFull) {
    MapFixture map(3, {"init_user_data.hearts_info.hearts=3", "hearts_data.wait_time=1"});
    EXPECT_EQ(map.text("user_hearts/time_txt"), "01:00");
    map.wait(60s);
    EXPECT_EQ(map.text("user_hearts/time_txt"), "00:00");
    EXPECT_EQ(map.text("heart_label/txt"), "3");

    // A refresh in the very second at which the life falls due must not stop the clock.
    map.scene.update_hearts();
    // At 61 s the new life is there and 59 s are left, so the next minute is counted from 60 s,
    // when the life fell due, and not from this second.
    map.wait(1s);
    EXPECT_EQ(map.text("heart_label/txt"), "4");
    EXPECT_EQ(map.text("user_hearts/time_txt"), "00:59");

    map.wait(60s);
    EXPECT_EQ(map.text("heart_label/txt"), "5");
    EXPECT_FALSE(map.shows("time_panel"));
}

TEST(LivesPanel, ShowsTheLifeThatAWinGivesBackAfterAnotherRegrewDuringTheLevel) {
    MapFixture map(3, {"init_user_data.hearts_info.hearts=3", "hearts_data.wait_time=1"});
    map.click_on("level_item_1");
    // Starting the level took one of the three lives, the minute within these 70 s gave one back,
    // and the win returns the one that was staked: 3 - 1 + 1 + 1 = 4.
    map.wait(70s);
    map.game_data.lives->level_finished({.level_id = 0});
    map.scene.show_map({.level_id = 0, .level_complete = true});
    EXPECT_EQ(map.text("heart_label/txt"), "4");
}

TEST(LivesPanel, UnlimitedLivesStartLevelsAndBreakNoHeart) {
    MapFixture map(3, {"init_user_data.hearts_info.hearts=0"});
    map.click_on("level_item_1");
    ASSERT_THAT(map.windows, SizeIs(1));
    EXPECT_EQ(map.windows[0].window_id, "no_hearts");

    map.game_data.boosters->update_unexpected_present({Present::Id::unlimit, 24}, 100);
    map.scene.update_hearts();
    EXPECT_EQ(map.text("user_hearts/time_txt"), "24:00:00");
    map.click_on("level_item_1");
    EXPECT_THAT(map.scenes, SizeIs(1));
    map.scene.show_map({.remove_heart = true});
    EXPECT_FALSE(map.shows("MovingHeart"));
}

TEST(LivesPanel, ALostLifeBreaksUnlessThePlayerLeavesFirst) {
    for (const bool leaves : {false, true}) {
        MapFixture map(3);
        map.scene.show_map({.remove_heart = true});
        map.wait(500ms);
        // After half a second the heart has not yet broken, so leaving now must stop the sound
        // that would follow and still leave the holder empty.
        if (leaves) map.click_on("level_item_1");
        map.wait(2s);
        EXPECT_EQ(map.times_heard("remove_heart"), leaves ? 0 : 1);
        EXPECT_THAT(map.part("moving_holder").children(), IsEmpty());
    }
}

TEST(TimedOffer, RunsItsTimeAndComesAgain) {
    MapFixture map(3, {"time_limited_offer.time_average=1"});
    map.wait(1min);
    ASSERT_THAT(map.windows, SizeIs(1));
    EXPECT_EQ(map.windows[0].timeout, 2min);
    EXPECT_EQ(map.text("time_limited_offer/time_txt"), "2:00");

    // 44.5 s of the 2 minutes are gone, so the window opened by hand gets the remaining 75.5 s and
    // not a fresh 2 minutes.
    map.wait(44500ms);
    map.click_on("time_limited_offer");
    ASSERT_THAT(map.windows, SizeIs(2));
    EXPECT_EQ(map.windows[1].timeout, 75500ms);

    map.wait(75500ms);
    EXPECT_EQ(map.text("time_limited_offer/time_txt"), "0:00");
    map.wait(59s);
    EXPECT_FALSE(map.shows("time_limited_offer"));
    map.wait(1s);
    EXPECT_THAT(map.windows, SizeIs(3));
}

TEST(TimedOffer, WaitsForTheMap) {
    MapFixture map(3, {"time_limited_offer.time_average=1"});
    map.click_on("level_item_1");
    map.wait(90s);
    EXPECT_THAT(map.windows, IsEmpty());
    // The offer fell due at 60 s, during the level. It begins on the return, with its full 2
    // minutes, and the 30 s since then are not taken off.
    map.scene.show_map({});
    ASSERT_THAT(map.windows, SizeIs(1));
    EXPECT_EQ(map.windows[0].timeout, 2min);
}

TEST(TimedOffer, IsArmedAgainWhenItFallsDueTooEarlyInTheGame) {
    MapFixture map(3, {"time_limited_offer.time_average=1", "time_limited_offer.start_level=5"});
    // The offer falls due at 60 s, before the player has come far enough. Armed again for another
    // minute, it falls due at 120 s, which is these 90 s and the 30 s below.
    map.wait(90s);
    map.pass_levels(4);
    EXPECT_THAT(map.windows, IsEmpty());
    map.wait(30s);
    EXPECT_THAT(map.windows, SizeIs(1));
}

}  // namespace
}  // namespace pendrake
