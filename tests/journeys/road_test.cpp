/*
 * Plays the game as a player would, by clicking on what the map, the rooms, the square and the
 * dialogs show, and compares the outcome with the state, the record and the sounds. Progress is
 * set before start(), which opens the session that the helpers work on. Where one test needs
 * several players, it quits and clears the store between them. Reading the state also starts a new
 * list of sounds, so a bare state() call marks the point from which sounds count.
 */
#include "engine/display/lookout.h"
#include "scenes/hidden/game_hidden.h"
#include "support/driven_game.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

using testing::Contains;
using testing::Not;

/// A player on the road, who has nothing but the pointer.
struct Road : testing::Test, DrivenGame {
    Game& game() { return session->game(); }
    int passed() { return game_data().user_data.levels_passed(); }

    bool await_story() {
        return session->wait_until([this] { return game().tutorial_is_up(); }, 10s);
    }

    void read_story() {
        // The limit of 40 clicks ends the loop even if a story never closes. With no story up,
        // nothing is clicked.
        for (int clicks = 0; game().tutorial_is_up() && clicks < 40; ++clicks) click("1020 384");
    }

    /// Lets the map finish its award, and reads whatever story follows.
    void settle() {
        wait(8s);
        read_story();
        wait(1s);
    }

    void enter(int number) { click(fmt::format("level_item_{}/level_icon", number), 1500ms); }

    /// A new game whose record has passed every level before this one, and no lesson stands in its way.
    void enter_afresh(int number) {
        // The old record has to go before the start, or the progress set here would meet that of
        // the previous player. For number 10, nine levels are passed and lesson 9 is marked as
        // shown, since lessons count from 0.
        store.document.reset();
        set_levels_passed(number - 1);
        set(fmt::format("init_user_data.tutorials_shown.{}", number - 1), true);
        start();
        enter(number);
    }

    /// The bot may lose a level, and then tries it again.
    void win_level() {
        // Taken before playing, because a win raises the count. With 9 passed, each try is at
        // level 10.
        const int number = passed() + 1;
        for (int tries = 1; run("play")["won"] != true; ++tries) {
            // A fatal failure leaves just this helper, so a caller that must stop as well wraps
            // the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(tries, 30) << "level " << number;
            wait(1s);
            click("button_exit", 3s);
            enter(number);
        }
        wait(3s);
        click("button_continue", 1100ms);
    }

    // Costs a life: the test of regrowing lives calls this five times to use up five of them.
    void give_up_room() {
        read_story();
        click("button_map");
        click("button_exit", 1100ms);
    }
};

TEST_F(Road, ANewPlayerWalksTheFirstStretch) {
    start();
    EXPECT_FALSE(shows("user_money"));
    ASSERT_TRUE(await_story());
    read_story();
    wait(1s);
    ASSERT_EQ(state()["scene"], "GAMEPLAY");

    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(shows("level_item_6"));
        // The opening story has already led into level 1, so the first round has no marker to
        // click.
        if (number > 1) enter(number);
        ASSERT_NO_FATAL_FAILURE(win_level());

        // The fourth win leads to the square instead of the map, and its story has to be read
        // before the way back.
        ASSERT_EQ(state()["scene"], number == 4 ? "BUILDMAP" : "MAP");
        if (number == 4) {
            EXPECT_TRUE(await_story());
            read_story();
            EXPECT_TRUE(shows("item_1"));
            click("button_back", 1100ms);
        }
        settle();

        ASSERT_EQ(state()["window"] == "unexpected_present", number == 2);
        if (number == 2) {
            // Read while the present is still open, so the 99 coins it brings are not yet counted.
            const int before = record()["money"];
            click("button_thanks", 1500ms);
            EXPECT_EQ(text("money_txt"), std::to_string(before + 99));
        }
        EXPECT_EQ(shows("button_build_map"), number >= 4);
    }
    EXPECT_TRUE(shows("level_item_12"));
}

TEST_F(Road, ARoomIsSearchedWithAMissAndAHint) {
    set_levels_passed(9);
    start();
    enter(10);
    EXPECT_TRUE(game().tutorial_is_up());
    read_story();
    EXPECT_THAT(state()["sounds"], Contains("hidden_hint"));

    // Hits the room but none of its objects, for which the wrong_click sound below is the
    // evidence.
    click("items_container");
    click("button_hint", 1200ms);
    EXPECT_THAT(state()["sounds"], testing::IsSupersetOf({"wrong_click", "hidden_hint"}));
    // The hint's animation plays over an object, so a click at its place finds that object.
    session->click(session->stage.root().part("RoomHintAnim").to_stage());
    wait(2s);
    // Pressed too early, the button gives no new hint; the check below hears just the found object
    // fly. After these 17 seconds it works again.
    click("button_hint", 17s);
    EXPECT_THAT(state()["sounds"], testing::AllOf(Contains("object_fly"), Not(Contains("hidden_hint"))));
    click("button_hint");
    EXPECT_THAT(state()["sounds"], Contains("hidden_hint"));

    win_level();
    settle();
    EXPECT_EQ(passed(), 10);
    EXPECT_FALSE(shows("time_panel")) << "the life has come back";
}

TEST_F(Road, EveryRoomIsWonByClickingEachObjectWhereItIsDrawn) {
    for (const int number : {10, 23, 29, 59, 99, 113, 154, 213}) {
        SCOPED_TRACE(number);
        enter_afresh(number);
        ASSERT_EQ(state()["scene"], "HIDDEN");
        read_story();

        for (const RoomElem& elem : game().game_hidden().room_elems()) {
            // The first child is the picture itself, and the click is aimed at that and not at the
            // element around it.
            const Node& picture = *elem.mc->children().front();
            session->click(aim_at(picture));
            // Checked without a wait: the click itself must mark the object, though its removal
            // takes longer.
            EXPECT_TRUE(elem.removing) << elem.mc->name();
        }
        wait(2500ms);
        EXPECT_EQ(state()["window"], "hidden_complete");
        quit();
    }
}

TEST_F(Road, EveryPieceOfTheSquareIsBuiltWhereTheRoadReachesIt) {
    set("debug", true);
    start();
    // A copy, because quit() ends this session before the loop uses the numbers. The first start
    // serves only to read them.
    const std::vector<int> thresholds = game_data().config->build_map_levels;
    ASSERT_EQ(thresholds.size(), 39U);
    quit();
    // The piece advances where its sound is checked, at the end of each round, so the first
    // threshold expects build_map_1 and the last build_map_39.
    for (int piece = 1; const int number : thresholds) {
        SCOPED_TRACE(number);
        enter_afresh(number);
        ASSERT_EQ(state()["scene"], "GAMEPLAY") << "a room's result never leads to the square";
        wait(3s);
        // Not every level opens with this dialog, so it is clicked only if it is there.
        if (shows("button_play")) click("button_play", 1s);
        // With debug on, this key brings the level to its end; the wait then lasts until the
        // result window opens, for 60 seconds at most.
        run("key 1");
        ASSERT_TRUE(session->wait_until([this] { return game().windows().game_window() != nullptr; }, 60s));
        // Drops the sounds of the level, so those checked below come from the square.
        state();
        click("button_continue", 5s);
        EXPECT_EQ(game().scene(), SceneId::BUILDMAP);
        EXPECT_THAT(state()["sounds"], Contains(fmt::format("build_map_{}", piece++)));
        EXPECT_TRUE(game().tutorial_is_up());
        quit();
    }
}

TEST_F(Road, AReplayShowsWhatTheCountOfPassedLevelsShows) {
    set("debug", true);
    const struct {
        int passed;
        int number;
        const char* scene;
        const char* built_again;
    } replays[] = {
        // On the first count of a stretch, the stretch opens again.
        {5, 3, "MAP", nullptr},
        // On a piece's count, the square shows what is built, and builds again only the piece of the level's number.
        {8, 5, "BUILDMAP", nullptr},
        {8, 8, "BUILDMAP", "build_map_2"},
    };
    for (const auto& [passed, number, scene, built_again] : replays) {
        SCOPED_TRACE(fmt::format("{} passed, level {} again", passed, number));
        quit();
        store.document.reset();
        set_levels_passed(passed);
        set(fmt::format("init_user_data.tutorials_shown.{}", number - 1), true);
        start();
        enter(number);
        wait(3s);
        if (shows("button_play")) click("button_play", 1s);
        run("key 1");
        ASSERT_TRUE(session->wait_until([this] { return game().windows().game_window() != nullptr; }, 60s));
        state();
        click("button_continue", 1100ms);
        const Json arrived = state();
        ASSERT_EQ(arrived["scene"], scene);
        // The name bound by the loop hides the method, so this-> is needed to ask the game for its
        // count.
        EXPECT_EQ(this->passed(), passed) << "a replay is counted once";

        if (built_again) {
            wait(5s);
            // Reading the state empties the list, and the piece may be heard before or after the
            // first reading, so both lists are joined.
            Json sounds = arrived["sounds"];
            const Json later = state();
            for (const Json& sound : later["sounds"]) sounds.push_back(sound);
            EXPECT_THAT(sounds, Contains(built_again));
            EXPECT_TRUE(game().tutorial_is_up());
            read_story();
        }
        if (std::string_view(scene) == "BUILDMAP") {
            wait(2s);
            EXPECT_FALSE(game().tutorial_is_up()) << "no other piece tells its story";
            EXPECT_TRUE(shows("item_2"));
            EXPECT_FALSE(shows("item_3")) << "nothing is built on the replay's count";
            EXPECT_THAT(state()["sounds"], Not(Contains("build_map_3")));
            click("button_back", 1100ms);
            ASSERT_EQ(state()["scene"], "MAP");
        }

        // A marker that appears grows from a tenth of its size.
        const auto appears = [this, passed] {
            // Looks past the passed levels to the markers that a new stretch adds: with 5 passed
            // it goes up to 12, the last marker of the second stretch. Markers that are not on the
            // stage are skipped.
            for (int level = 1; level <= passed + 7; ++level) {
                const auto icon = session->stage.root().find(fmt::format("level_item_{}/level_icon", level));
                if (icon && icon->scale_x() < 0.9) return true;
            }
            return false;
        };
        // For the two replays with 8 passed this must wait out all 6 seconds, as that is how it
        // shows that no marker grows.
        EXPECT_EQ(session->wait_until(appears, 6s), passed == 5);
        settle();
        EXPECT_FALSE(game().tutorial_is_up()) << "a replay tells no story of the map";
    }
}

TEST_F(Road, ADragBelongsToTheDialogOnTopAndNotToTheMapBehindIt) {
    set_levels_passed(30);
    start();
    wait(1s);
    // Held through all the dialogs, so no step below may leave the map or rebuild it.
    const Node& map = *session->stage.root().find("map_manager");
    // Beside each dialog, on the veil that it spreads over the map.
    const auto drag = [this] {
        // Goes down by 180 in two moves, with the button held from the first step to the last.
        for (const std::string step : {"down 80 200", "move 80 260", "move 80 380", "up 80 380"}) run("{}", step);
        wait(1s);
    };
    for (const char* window_id : {"options", "buy_money", "mailbox", "buy_hearts"}) {
        SCOPED_TRACE(window_id);
        show_window({{"window_id", window_id}});
        ASSERT_EQ(state()["window"], window_id);
        const double before = map.y();
        drag();
        // Compared exactly, since even a small shift would mean that the drag got through.
        EXPECT_EQ(map.y(), before);
        click("button_close", 1s);
        ASSERT_EQ(state()["window"], nullptr);
    }
    const double before = map.y();
    drag();
    EXPECT_GT(map.y(), before) << "with no dialog open, the map follows";
}

TEST_F(Road, LivesRunOutAndRegrowWhileTheGameIsClosed) {
    set_levels_passed(9);
    start();
    // Five rooms given up use the five lives, and the sixth visit is turned away.
    for (int lives = 5; lives > 0; --lives) {
        enter(10);
        give_up_room();
    }
    enter(10);
    EXPECT_EQ(state()["window"], "no_hearts");

    // The time already gone since the record's timestamp for lives. Taking it off the 70 minutes
    // makes the restart fall 70 minutes after that timestamp, however long the rooms took.
    const auto waited = std::chrono::round<std::chrono::seconds>(session->system.device_time().time_since_epoch()) -
                        game_data().user_data.hearts_info().timestamp.time_since_epoch();
    start(70min - waited);
    EXPECT_EQ(record()["hearts_info"]["hearts"], 2);
    // A life takes 30 minutes: 70 minutes give two and leave 10 towards the third, so 20:00
    // remain. After 75 seconds more, 18:45 remain.
    EXPECT_EQ(text("time_txt"), "20:00");
    wait(75s);
    EXPECT_EQ(text("time_txt"), "18:45");
}

TEST_F(Road, LivesRegrowInTheEditionThatDoesNotShowThem) {
    options.front_end = FrontEndKind::web;
    set("standalone.active", true);
    set("init_user_data.hearts_info.hearts", 0);
    set_levels_passed(9);
    start();
    wait(10s);
    enter(10);
    EXPECT_EQ(state()["window"], "no_hearts");
    // The wait of 30 minutes is just enough for one life, which the next visit needs.
    click("button_close", 30min);
    enter(10);
    EXPECT_EQ(state()["scene"], "HIDDEN");
}

TEST_F(Road, AStarLockHolds) {
    // Twenty passed levels would open the next one by count alone; the 2 keeps the stars too few
    // for it.
    set_levels_passed(20, 2);
    start();
    enter(21);
    const Json now = state();
    EXPECT_EQ(now["scene"], "MAP");
    EXPECT_EQ(now["window"], "ask_unlock");
}

TEST_F(Road, TheOfferComesAtTenMinutes) {
    set_levels_passed(12);
    start();
    // One second short of the offer; the next wait ends one second past it.
    wait(10min - 1s);
    EXPECT_EQ(state()["window"], nullptr);
    wait(2s);
    EXPECT_EQ(state()["window"], "super_deal");
    click("button_close");
    click("time_limited_offer");
    EXPECT_EQ(state()["window"], "super_deal");
}

TEST_F(Road, TheGameBeginsAgainAfterItsLastLevel) {
    set_levels_passed(249);
    set("hearts_data.available", false);
    set("time_limited_offer.available", false);
    start();
    enter(250);
    ASSERT_NO_FATAL_FAILURE(win_level());
    settle();
    ASSERT_EQ(state()["window"], "game_finished");

    // Read before starting over, to show that the coins are kept while the passed levels go back
    // to 0.
    const int coins = record()["money"];
    click("button_play_again");
    click("button_continue", 1100ms);
    EXPECT_EQ(passed(), 0);
    EXPECT_EQ(record()["money"], coins);
    ASSERT_TRUE(await_story());
    read_story();
    wait(1s);
    EXPECT_EQ(state()["level"]["level_id"], 0);
}

}  // namespace
}  // namespace pendrake
