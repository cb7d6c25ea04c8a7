/*
 * Drives the map by clicks, drags and waits, and checks where it stands, what is in view and which
 * scenes and windows it asks for. Marker names count from 1 and level ids from 0, so
 * `level_item_10` stands for level 9, the next one for a player who has passed 9.
 * `MapFixture::win` starts a level from its marker and returns as the winner, after which the
 * award, the road and the story or present follow in timed steps.
 */
#include <pugixml.hpp>

#include "map_fixture.h"
#include "scenes/numbered_parts.h"

namespace pendrake {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Point MEADOW{40, 300};

// Replaces the game's stories with the given XML, so `<MAP/>` leaves the map without a story whose
// scene would appear among those a test counts.
void tell_only(MapFixture& map, const char* tutorials) {
    pugi::xml_document document;
    document.load_string(tutorials);
    map.game_data.tutorial = read_tutorial(document, {"en"});
}

TEST(Map, EveryMarkerIsLargeEnoughAndTakesItsOwnClicks) {
    MapFixture map(250);
    Clip& painting = map.part("map_manager");
    const auto markers = numbered_parts(painting, "level_item_");
    ASSERT_THAT(markers, SizeIs(250));
    // Markers far from the screen are hidden and could not be hit, and the avatar takes clicks of
    // its own, so the test shows the first and hides the second.
    for (const ClipPtr& marker : markers) marker->set_visible(true);
    painting.part("avatars_holder").set_visible(false);

    for (const ClipPtr& marker : markers) {
        // Brings the marker to y 384, half of the screen's 768 points, then probes its middle and
        // 21 points to each side, so the area it takes is at least 42 points across.
        painting.set_y(384 - marker->y());
        const Point middle = marker->part("level_icon").stage_bounds().centre();
        for (const Point step : {Point{0, 0}, {-21, 0}, {21, 0}, {0, -21}, {0, 21}}) {
            EXPECT_EQ(map.stage.node_at(middle + step), marker.get()) << marker->name();
        }
    }
}

TEST(Map, OnlyMarkersNearTheScreenAreDrawn) {
    MapFixture map(200);
    const auto markers = numbered_parts(map.part("map_manager"), "level_item_");
    EXPECT_TRUE(map.shows("level_item_201"));
    EXPECT_LT(std::ranges::count_if(markers, &Node::visible), 40);
}

TEST(Map, AMarkerStartsItsLevelUnlessItLiesAhead) {
    MapFixture map(9);
    map.click_on("level_item_12");
    EXPECT_THAT(map.scenes, IsEmpty());

    map.click_on("level_item_10");
    // Level 9 is already starting, so this second click must neither start another scene nor take
    // a second life: 5 - 1 = 4.
    map.click_on("level_item_9");
    ASSERT_THAT(map.scenes, SizeIs(1));
    EXPECT_EQ(map.scenes[0].scene_id, SceneId::HIDDEN);
    EXPECT_EQ(map.scenes[0].level_id, 9);
    EXPECT_EQ(map.lives(), 4);
}

TEST(Map, TheAvatarStartsTheNextLevelOrTheLast) {
    // A player who has passed 250 has no level 250 to go on to, so the avatar falls back to the
    // last one, 249.
    for (const auto& [passed, level_id] : {std::pair{7, 7}, {250, 249}}) {
        MapFixture map(passed);
        map.click_on("MapAvatar");
        ASSERT_THAT(map.scenes, SizeIs(1));
        EXPECT_EQ(map.scenes[0].level_id, level_id);
    }
}

TEST(Map, TheAvatarShowsAPlayerWhoIsLoggedIn) {
    MapFixture map(7);
    const UserInfo& user = map.game_data.roster.users_info.begin()->second;
    map.game_data.loading_params.user_id = user.user_id;
    map.scene.users_info_loaded();
    map.wait(1s);
    EXPECT_EQ(map.text("txt_name"), user.first_name);
    EXPECT_EQ(map.part("photo_loader").local_bounds(), (Rect{0, 0, 56, 56}));
}

TEST(Map, ALevelThatCannotBePlayedCostsNoLife) {
    MapFixture map(2);
    // Level 0 now has a type that the map does not start, and level 2 lies beyond the end of the
    // list; either click must leave the five lives alone.
    map.game_data.levels = {std::make_shared<Level>(Level{.type = "match3"})};
    map.click_on("level_item_1");
    map.click_on("level_item_3");
    EXPECT_THAT(map.scenes, IsEmpty());
    EXPECT_EQ(map.lives(), 5);
}

TEST(Map, AStarLockHoldsUntilItsTotalIsReached) {
    MapFixture map(20, {"locked_levels.20=61"});
    map.click_on("level_item_21");
    map.click_on("MapAvatar");
    ASSERT_THAT(map.windows, SizeIs(2));
    for (const WindowParams& window : map.windows) {
        EXPECT_EQ(std::tie(window.window_id, window.level_id, window.required_stars), std::tuple("ask_unlock", 20, 61));
    }
    EXPECT_TRUE(map.shows("LevelLock"));

    // The twenty passed levels bring 60 stars, one short of the 61; the paid star counts towards
    // the total and opens the lock.
    map.user_data.set_stars_paid(20, 1);
    map.scene.update_lock(20);
    EXPECT_FALSE(map.shows("LevelLock"));
    map.click_on("level_item_21");
    EXPECT_THAT(map.scenes, SizeIs(1));
}

TEST(Map, ADragMovesItPastTenPointsAndIsNoClick) {
    MapFixture map(7);
    const double before = map.offset();
    const Point marker = aim_at(map.part("level_item_3"));
    map.stage.pointer_down(marker);
    map.stage.pointer_move(marker + Point{0, 10});
    EXPECT_EQ(map.offset(), before);
    // The first ten points are held back to tell a click from a drag, so a pull of 14 moves the
    // map by 4.
    map.stage.pointer_move(marker + Point{0, 14});
    EXPECT_EQ(map.offset(), before + 4);
    map.stage.pointer_up(marker + Point{0, 14});
    EXPECT_THAT(map.scenes, IsEmpty());

    map.click_on("level_item_3");
    EXPECT_THAT(map.scenes, SizeIs(1));
}

TEST(Map, ASlowDragOnALargeScreenKeepsUpWithThePointer) {
    MapFixture map(100);
    const double before = map.offset();
    map.stage.pointer_down(MEADOW);
    // 220 moves of half a point make 110, and the ten that tell a drag from a click leave 100. An
    // offset that dropped the fraction of each small move would fall short of this.
    for (double y = 0.5; y <= 110; y += 0.5) map.stage.pointer_move(MEADOW + Point{0, y});
    EXPECT_EQ(map.offset() - before, 100);
}

TEST(Map, AFlickGlidesOn) {
    const struct {
        double distance;
        Duration time;
        double glide;
    } cases[] = {{20, 20ms, 54}, {-20, 20ms, -54}, {20, 80ms, 0}};
    MapFixture map(100);
    for (const auto& [distance, time, glide] : cases) {
        map.stage.pointer_down(MEADOW);
        map.wait(time);
        map.stage.pointer_up(MEADOW + Point{0, distance});
        // Read after the release, so that the glide alone is measured: 20 points in 20 ms run on
        // by 54, while the same 20 points in 80 ms are too slow to glide.
        const double released = map.offset();
        map.wait(1s);
        EXPECT_EQ(map.offset() - released, glide);
    }
}

TEST(Map, ItStopsAtBothEnds) {
    MapFixture map(100);
    const auto drag = [&](double distance) {
        map.stage.pointer_down(MEADOW);
        map.stage.pointer_up(MEADOW + Point{0, distance});
        return map.part("map_manager").stage_bounds();
    };
    // A pull far beyond the painting stops with its bottom edge at the screen's bottom, and the
    // opposite pull stops with its top edge at 0.
    EXPECT_EQ(drag(-1e5).bottom(), 768);
    EXPECT_EQ(drag(1e5).y, 0);
}

TEST(Map, AWinIsAwardedThenTheRoadOpensThenTheStoryGoesOn) {
    MapFixture map(4);
    tell_only(map, R"(<MAP><GAME_MAP id="6"><EN>On we go.</EN></GAME_MAP></MAP>)");
    map.win(4, 2);
    map.wait(1500ms);
    EXPECT_TRUE(map.shows("level_item_5/Stars2"));
    EXPECT_FALSE(map.shows("level_item_6"));

    // By 2.7 s after the win the monster is gone and the road has begun to open, marker 7 before
    // marker 12. By 5.7 s the avatar stands at marker 6 and the story for that number has been
    // asked for.
    map.wait(1200ms);
    EXPECT_FALSE(map.shows("level_item_5/monster"));
    EXPECT_TRUE(map.shows("level_item_7"));
    EXPECT_FALSE(map.shows("level_item_12"));

    map.wait(3s);
    EXPECT_TRUE(map.shows("level_item_12"));
    EXPECT_FALSE(map.shows("level_item_13"));
    EXPECT_LE(distance(map.part("MapAvatar").to_stage(), map.part("level_item_6/level_icon").to_stage()), 5);
    ASSERT_THAT(map.scenes, SizeIs(1));
    EXPECT_EQ(std::tie(map.scenes[0].scene_id, map.scenes[0].id), std::tuple(SceneId::TUTORIAL, 6));

    // Five levels are passed by now, so level 4 is no longer new and `win` reports a replay.
    map.win(4);
    map.wait(6s);
    EXPECT_THAT(map.scenes, IsEmpty()) << "a replay tells no story";
}

TEST(Map, TheGreatLanternIsLitOnlyByWinningTheLastLevel) {
    for (const auto& [passed, label] : {std::pair{0, "dark"}, {249, "dark"}, {250, "lit"}}) {
        EXPECT_EQ(MapFixture(passed).part("great_lantern").label(), label) << passed;
    }

    MapFixture map(249);
    tell_only(map, "<MAP/>");
    const Clip& lantern = map.part("great_lantern");
    map.win(248);
    map.wait(8s);
    EXPECT_EQ(lantern.label(), "dark") << "a replay lights nothing";

    map.win(249);
    map.wait(1s);
    EXPECT_EQ(lantern.label(), "dark") << "the award comes first";
    map.wait(8s);
    EXPECT_EQ(lantern.label(), "lit");

    map.game_data.boosters->reset_game();
    map.scene.show_map({.from_menu = true, .update_user_data = true});
    EXPECT_EQ(lantern.label(), "dark");
}

TEST(Map, ThePresentFollowsTheAwardUnlessThePlayerHasLeft) {
    for (const bool leaves : {false, true}) {
        MapFixture map(1);
        tell_only(map, "<MAP/>");
        map.win(1);
        if (leaves) {
            map.click_on("level_item_1");
            map.scene.clip().remove();
        }
        map.wait(5s);
        // Asks the part itself, since `shows` would also be false for a scene that is off the
        // stage and would prove nothing about the award.
        EXPECT_FALSE(map.part("level_item_2/monster").visible()) << "the award runs to its end either way";
        ASSERT_THAT(map.windows, SizeIs(leaves ? 0 : 1));
        if (!leaves) {
            EXPECT_EQ(map.windows[0].end_pt, map.scene.clip().part("user_money/coin").to_stage());
        }
    }
}

TEST(Map, ALevelToShareWaitsForItsDialog) {
    MapFixture map(5, {R"(wall_post={"5": true})"});
    map.win(5);
    map.wait(5s);
    ASSERT_THAT(map.windows, SizeIs(1));
    EXPECT_TRUE(map.shows("level_item_6/monster"));

    // The window carries the map's parameters; handing them back once the dialog is done lets the
    // held award go on.
    map.scene.update_map(*map.windows[0].map_params);
    map.wait(5s);
    EXPECT_FALSE(map.shows("level_item_6/monster"));
}

TEST(Map, ALevelStartedDuringTheIntroDoesNotLoseTheButtons) {
    MapFixture map(0);
    EXPECT_FALSE(map.shows("button_options"));
    // The level starts just before the intro would end, so the intro cannot bring the buttons back
    // in the usual way; the return to the map has to show them.
    map.wait(5900ms);
    map.click_on("level_item_1");
    map.wait(5s);
    ASSERT_THAT(map.scenes, SizeIs(1));

    map.scene.show_map({.remove_heart = true});
    for (const char* button : {"button_options", "user_hearts", "user_money"}) EXPECT_TRUE(map.shows(button)) << button;
    EXPECT_FALSE(map.shows("mailbox"));
    EXPECT_FALSE(map.shows("button_build_map"));
}

TEST(Map, AResetBringsTheMonstersBack) {
    MapFixture map(30);
    map.game_data.boosters->reset_game();
    map.scene.show_map({.from_menu = true, .update_user_data = true});
    map.wait(6100ms);
    EXPECT_TRUE(map.shows("level_item_5/monster"));
    EXPECT_FALSE(map.shows("Stars3"));
    EXPECT_FALSE(map.shows("level_item_6"));
}

TEST(Map, OnlyABeginnerIsShownTheArrow) {
    for (const int passed : {9, 10}) {
        MapFixture map(passed);
        map.wait(6s);
        EXPECT_EQ(map.shows("ArrowAnim"), passed == 9);
    }
}

TEST(Map, MailIsCountedAndOpensTheMailboxOnItsTab) {
    MapFixture map(3, {"mobile=false", R"(init_user_data.asked_unlock={"11": 20, "12": 20})"});
    map.wait(500ms);
    EXPECT_EQ(map.text("new_messages/txt"), "2");
    ASSERT_THAT(map.windows, SizeIs(1));
    EXPECT_EQ(map.windows[0].tab, MailboxEntry::Kind::send);

    // The new mailbox holds nothing that is counted, so the number goes away, and the window count
    // of 1 shows that a refresh does not open the mailbox a second time.
    map.user_data.set_mailbox({{.type = MailboxEntry::Type::money_invite}});
    map.scene.update_mailbox();
    map.wait(500ms);
    EXPECT_FALSE(map.shows("new_messages"));
    EXPECT_THAT(map.windows, SizeIs(1));
}

TEST(Map, TheStandaloneEditionSellsNothing) {
    // A tenth of a minute is 6 s, so an offer would have fallen due within the 10 s waited below.
    MapFixture map(3, {"standalone.active=true", "time_limited_offer.time_average=0.1"});
    map.click_on("user_money");
    map.wait(10s);
    EXPECT_FALSE(map.shows("user_hearts"));
    EXPECT_THAT(map.windows, IsEmpty());
    // The coins take the corner that the lives leave empty.
    const Node* coins = find_in_view(map.stage.root(), "user_money");
    ASSERT_NE(coins, nullptr);
    EXPECT_LT(coins->stage_bounds().x, 20);
}

}  // namespace
}  // namespace pendrake
