/*
 * Plays levels to their end and checks what remains: the window, the lives, the coins and the
 * stored result. RoadTest runs each of its tests once with a limit of moves and once with a limit
 * of time, and takes the levels and expected results from Limit. EndingTest holds single cases in
 * which the order or the moment of events decides. Since stored_at_exit ends the program before it
 * reads, whatever is asked of the running game must come before it.
 */
#include "level/level_fixture.h"

namespace pendrake {
namespace {

// These three must agree with what the game gives a new player and what it charges for going on
// with a lost level.
constexpr int FULL_LIVES = 5;
constexpr int START_MONEY = 400;
constexpr int EXTRA_PRICE = 100;

Json result(int stars, int score) { return {{"level_id", 0}, {"stars", stars}, {"score", score}}; }

struct Limit {
    // Names the test case, and is also the key under which the level's state reports the limit.
    std::string name;
    TestLevel ample;
    /// Runs out after the first match.
    TestLevel tight;
    Json won;
    Json won_after_buying;
};

// PrintToStringParamName builds the test's name from this output, so it has to be letters, digits
// or underscores alone.
void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.name; }

struct RoadTest : LevelFixture, testing::WithParamInterface<Limit> {
    void lose() {
        open(GetParam().tight);
        match_left();
        await_window("level_failed");
    }
};

// Two matches score 60, and each move left adds 140. Of 5 moves 3 are left, which makes 480, past
// the second mark at 5 * 80 = 400 but short of the third at 550. A lost level of 1 move gets 20
// more and uses one, so 19 count. Seconds left add nothing.
INSTANTIATE_TEST_SUITE_P(
    Limits, RoadTest,
    testing::Values(Limit{"moves", {.moves = 5}, {.moves = 1}, result(2, 60 + 3 * 140), result(3, 60 + 19 * 140)},
                    Limit{"time", {.moves = 0, .time = 60}, {.moves = 0, .time = 4}, result(3, 60), result(3, 60)}),
    testing::PrintToStringParamName());

TEST_P(RoadTest, AWinIsStoredAndGivesTheLifeBack) {
    open(GetParam().ample);
    // The life is taken on entering the level, and a win hands it back.
    EXPECT_EQ(lives(record()), FULL_LIVES - 1);
    match_left();
    EXPECT_EQ(level()["targets"], Json::parse(R"([{"type": "normal", "id": 1, "left": 3}])"));
    EXPECT_EQ(text("amount_txt"), "3");
    match_right();
    EXPECT_TRUE(shows("LevelCompleteEn"));
    await_window("level_complete");

    const Json stored = stored_at_exit();
    EXPECT_EQ(stored["levels_passed"][0], GetParam().won);
    EXPECT_EQ(lives(stored), FULL_LIVES);
    EXPECT_EQ(stored["money"], START_MONEY);
}

TEST_P(RoadTest, ALossCostsALife) {
    lose();
    click("button_exit", 3s);
    EXPECT_EQ(state()["scene"], "MAP");
    EXPECT_EQ(level(), nullptr);

    const Json stored = stored_at_exit();
    // The record that the fixture put there before the game began is unchanged.
    EXPECT_EQ(stored["levels_passed"][0], result(0, 0));
    EXPECT_EQ(lives(stored), FULL_LIVES - 1);
}

TEST_P(RoadTest, ALostLevelGoesOnForCoins) {
    lose();
    // There is no wait after the click, because bought seconds would begin to run down before they
    // are read.
    click("button_add", 0ms);
    EXPECT_EQ(level()[GetParam().name], 20);
    EXPECT_EQ(text("money_txt"), std::to_string(START_MONEY - EXTRA_PRICE));
    match_right();
    await_window("level_complete");

    const Json stored = stored_at_exit();
    EXPECT_EQ(stored["levels_passed"][0], GetParam().won_after_buying);
    EXPECT_EQ(lives(stored), FULL_LIVES);
    EXPECT_EQ(stored["money"], START_MONEY - EXTRA_PRICE);
}

TEST_P(RoadTest, LeavingByTheMenuCostsALife) {
    open(GetParam().ample);
    match_left();
    leave_by_menu();
    EXPECT_EQ(state()["scene"], "MAP");
    // Longer than the 60 seconds of the timed level, so a clock that still ran would bring up its
    // loss here.
    wait(2min);
    EXPECT_EQ(window(), "");

    const Json stored = stored_at_exit();
    EXPECT_EQ(stored["levels_passed"][0], result(0, 0));
    EXPECT_EQ(lives(stored), FULL_LIVES - 1);
}

using EndingTest = LevelFixture;

TEST_F(EndingTest, TheLastMoveCanStillWin) {
    open({.moves = 2});
    match_left();
    match_right();
    await([&] { return !window().empty(); });
    EXPECT_EQ(window(), "level_complete");
}

TEST_F(EndingTest, TheShowOfSpecialGemsScoresNothing) {
    open({.moves = 3, .possible_bonus = "1"});
    match_left();
    match_right();
    await_window("level_complete");
    EXPECT_TRUE(sounded("post_level_show"));
    // One of the 3 moves is left and adds its 140. The gems that the show clears add nothing to
    // that.
    EXPECT_EQ(record()["levels_passed"][0]["score"], 60 + 140);
}

TEST_F(EndingTest, TheMovesLeftCountInOnceTheBannerHasPlayed) {
    open({.moves = 5});
    match_left();
    match_right(0ms);
    await([&] { return shows("LevelCompleteEn"); });
    const Json moves = level()["moves"];
    ASSERT_EQ(moves, 3);
    while (shows("LevelCompleteEn")) {
        EXPECT_EQ(level()["moves"], moves);
        wait(50ms);
    }
    await([&] { return level()["moves"] == 0; });
    await_window("level_complete");
    EXPECT_EQ(record()["levels_passed"][0]["score"], 60 + 3 * 140);
}

TEST_F(EndingTest, TimeRunsOutASecondAfterZeroAndEvenUnderTheMenu) {
    open({.moves = 0, .time = 12});
    click("button_menu");
    await([&] { return scene().left_panel().check_no_moves(); });
    EXPECT_TRUE(sounded("tic_tac"));
    // The loss falls between 900 and 1100 ms after the clock reaches zero. The menu covers it, so
    // the window shows only once the menu is closed.
    wait(900ms);
    EXPECT_FALSE(scene().left_panel().level_failed());
    wait(200ms);
    click("button_continue");
    EXPECT_EQ(window(), "level_failed");
}

TEST_F(EndingTest, AWinInTheLastSecondsStopsTheTicking) {
    open({.moves = 0, .time = 8});
    match_left();
    ASSERT_TRUE(sounded("tic_tac"));
    match_right(0ms);
    await([&] { return scene().left_panel().level_complete(); });
    // This read takes the ticks heard up to the win out of the way, so that the last check
    // concerns only the time after it.
    state();
    await_window("level_complete");
    wait(10s);
    EXPECT_FALSE(sounded("tic_tac"));
    EXPECT_EQ(window(), "level_complete");
}

TEST_F(EndingTest, TargetsMetAfterTheLossWinOnceTimeIsBought) {
    open({.moves = 0, .time = 5});
    match_left();
    await([&] { return scene().left_panel().check_no_moves(); });
    // The swap starts in the last moment before the loss, and its pumpkins arrive after it. The
    // level therefore counts as failed with its targets complete, and needs no further move once
    // time is bought.
    wait(900ms);
    match_right(3s);
    ASSERT_EQ(window(), "level_failed");
    ASSERT_TRUE(scene().left_panel().targets_complete());
    click("button_add");
    await_window("level_complete");
}

TEST_F(EndingTest, APurchaseReopensOnlyALoss) {
    open({.moves = 2});
    scene().purchase_stage_finished();
    match_left();
    match_right(500ms);
    // Both moves are spent and the level is won. A purchase that ends now, during the banner or
    // later, must not mistake the missing moves for a loss.
    for (const Duration pause : {0ms, 1500ms}) {
        wait(pause);
        scene().purchase_stage_finished();
        EXPECT_EQ(window(), "");
    }

    open({.moves = 0, .time = 3});
    await_window("level_failed");
    session->game().purchase_failed({});
    await_window("purchase_failed");
    click("button_close");
    EXPECT_EQ(window(), "level_failed");
}

TEST_F(EndingTest, NothingOfALevelOutlivesIt) {
    const TestLevel with_coin{.bottom_row = "C,N3,N4,N5,N3,N4,N5"};
    // The level is started anew at three moments after the winning swap. Nothing from the earlier
    // round may then reach the new one, neither score, flying gems nor window, in 15 seconds.
    for (const Duration progress : {400ms, 2000ms, 4500ms}) {
        open(with_coin);
        const Json before = record();
        match_left();
        match_right(progress - 100ms);
        const Json coin = run("where 0 2");
        // As a number this is 1 or 0: the coin adds one to the money if the click on it could
        // still be taken, and the money stays after the restart.
        const bool collectable = !scene().input_blocked();
        run("click {} {}", coin["x"].get<double>(), coin["y"].get<double>());
        wait(100ms);

        scene().start_level(scene().level(), 0);
        wait(15s);
        EXPECT_EQ(window(), "");
        EXPECT_EQ(level()["score"], 0);
        EXPECT_EQ(level()["moves"], with_coin.moves);
        EXPECT_EQ(level()["targets"][0]["left"], 6);
        EXPECT_TRUE(scene().clip().clip("moving_holder").children().empty());
        EXPECT_EQ(record()["levels_passed"], before["levels_passed"]);
        EXPECT_EQ(text("money_txt"), std::to_string(before["money"].get<int>() + collectable));
    }
}

/// No moves or seconds that could be bought would help such a board, so the dialog sells none.
TEST_F(EndingTest, ABoardThatNoReshuffleCanMendIsLostAndNothingIsOfferedForIt) {
    // The single row holds 1, 2, 3 and 1. No kind is there three times, so no order of these gems
    // can make a match. The opening tag is left to the two uses, which put their own limit first.
    const std::string stuck =
        "<POSSIBLE_NORMAL>1,2,3</POSSIBLE_NORMAL><TARGET_NORMAL>1 6</TARGET_NORMAL>"
        "<FIELD><CELLS>0,0,0,0</CELLS><ITEMS>N1,N2,N3,N1</ITEMS></FIELD></LEVEL>";
    set_levels("<LEVEL type='match3'><MOVES>10</MOVES>" + stuck + "<LEVEL type='match3'><TIME>60</TIME>" + stuck);
    set("init_user_data.tutorials_shown.1", true);
    set("debug", true);
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number == 1 ? "moves" : "time");
        start();
        wait(2s);
        click(fmt::format("level_item_{}", number));
        dismiss_popup();
        await_window("level_failed");
        EXPECT_EQ(session->game().windows().game_window()->params().fail_id, FailId::stuck);
        EXPECT_FALSE(shows("button_add"));
        EXPECT_TRUE(shows_text("No move can be made")) << "the developer's bar gives the reason";
        EXPECT_FALSE(sounded("paid_bonus3")) << "no reshuffle in vain";
        const Json limit = level()[number == 1 ? "moves" : "time"];
        EXPECT_GT(limit, 0) << "lost with moves or seconds left";
        wait(10s);
        EXPECT_EQ(level()[number == 1 ? "moves" : "time"], limit) << "the clock stops with the level";

        click("button_exit", 3s);
        EXPECT_EQ(state()["scene"], "MAP");
        EXPECT_EQ(stored_at_exit()["money"], START_MONEY);
    }
}

/// A booster may yet open the board, and the player is not to lose one that they have.
TEST_F(EndingTest, ABoardThatNoReshuffleCanMendWaitsWhileABoosterIsInHand) {
    set_levels(
        "<LEVEL type='match3'><MOVES>10</MOVES><POSSIBLE_NORMAL>1,2,3</POSSIBLE_NORMAL>"
        "<TARGET_NORMAL>1 6</TARGET_NORMAL><FIELD><CELLS>0,0,0,0</CELLS><ITEMS>N1,N2,N3,N1</ITEMS></FIELD></LEVEL>");
    set("all_bonuses_show", true);
    set("init_user_data.bonuses",
        {{"hammer", 0}, {"broom", 0}, {"reshuffle", 1}, {"color", 0}, {"candies", 0}, {"dracula", 0}});
    start();
    wait(2s);
    click("level_item_1");
    dismiss_popup();
    wait(20s);
    EXPECT_EQ(window(), "");
    EXPECT_TRUE(sounded("paid_bonus3")) << "the reshuffles go on";

    // The reshuffle booster is taken only on a quiet board, so the click has to fall between two
    // of the game's own reshuffles.
    await([&] { return scene().playing_field().check_no_activity(); });
    click("button_reshuffle", 0ms);
    EXPECT_EQ(record()["bonuses"]["reshuffle"], 0);
    await_window("level_failed");
    EXPECT_EQ(session->game().windows().game_window()->params().fail_id, FailId::stuck);
}

TEST_F(EndingTest, ALevelThatCannotBePlayedIsNotStarted) {
    set_levels(TestLevel().xml() + TestLevel{.fields = 0}.xml() +
               TestLevel{.targets = "<TARGET_NORMAL>1 0</TARGET_NORMAL>"}.xml());
    start();
    // Level 1 has no field, level 2 wants zero gems, and 3 and -1 are not in the list. Level 0 is
    // sound and is not tried.
    for (const int level_id : {1, 2, 3, -1}) {
        show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", level_id}});
        EXPECT_EQ(state()["scene"], "MAP") << level_id;
    }
}

}  // namespace
}  // namespace pendrake
