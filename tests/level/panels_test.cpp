/*
 * Tests what a level shows around its board: targets and their popup, clock, stars, score meter,
 * coin counter, warnings and monster. A few tests call one function with a level or field made by
 * hand. The others open a small level in the running game, swap gems, let time pass and compare
 * the reported state with the clips on the stage. Many waits are fitted to the length of an
 * animation, so a changed wait may test another moment.
 */
#include "level/level_fixture.h"
#include "support/legibility.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using PanelsTest = LevelFixture;

TEST(Targets, AreThoseNamedAndThenThoseOnTheFields) {
    const Field field{.items = {{"B2", "F1", "N3"}, {"B2", "B1", "-"}}, .tiles = {{"2", "-", "1"}}};
    const Level level{.target_normal = {{1, 20}}, .target_bonus = {{4, 2}}, .fields = {field, field}};
    using enum TargetType;
    // The same field stands in the level twice, so its counts double. Two cells with tiles give 4,
    // since the cell with a 2 counts once. One B1 gives 2, two B2 give 4 and one F1 gives 2.
    EXPECT_THAT(list_targets(level), ElementsAre(Target{normal, 1, 20}, Target{bonus, 4, 2}, Target{tiles, -1, 4},
                                                 Target{bottom, 1, 2}, Target{bottom, 2, 4}, Target{fireball, 1, 2}));
}

TEST(FitField, CentresTheOpenCellsAndOnlyEverShrinks) {
    const Field field{.cells = {{"-", "0", "0", "1", "1"}, {"-", "E", "0", "1", "1"}}};
    const Rect box{0, 0, 200, 300};
    const Placement small = fit_field(field, {0}, {70, 70}, box);
    EXPECT_EQ(small.scale, 1);
    // Columns 1 and 2 are open and 140 wide, which leaves 30 on each side and puts the centre of
    // column 1 at 65. The position is that of the centre of column 0, 70 further left, at -5.
    // Downwards it is 80 + 35 = 115.
    EXPECT_EQ(small.position, (Point{-5, 115}));
    const Placement opened = fit_field(field, {0, 1}, {70, 70}, box);
    EXPECT_DOUBLE_EQ(opened.scale, 200.0 / 280);
    // Four open columns need 280 of the 200 there are, so a cell shrinks to 50. Column 1 has its
    // centre at 25, and column 0 at 25 - 50.
    EXPECT_DOUBLE_EQ(opened.position.x, -25);
}

TEST_F(PanelsTest, NoMoveIsTakenUntilThePopupHasFlownIntoTheSlots) {
    set_levels(TestLevel().xml());
    start();
    show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", 0}});
    wait(5s);
    EXPECT_FALSE(shows("panel_item1/amount_txt"));
    match_left(500ms);
    EXPECT_FALSE(shows("button_play")) << "that was a click on the popup";
    // This swap comes 500 ms after the popup was clicked away, while the targets still fly, and is
    // ignored. The next comes after 1100 ms, the time that dismiss_popup waits, and counts.
    match_left(600ms);
    EXPECT_EQ(level()["moves"], 10);
    EXPECT_EQ(text("amount_txt"), "6");
    match_left();
    EXPECT_EQ(level()["moves"], 9);
}

TEST_F(PanelsTest, ReadingTheTargetsCostsNoTimeAndTheHintStillComes) {
    set_levels(TestLevel{.moves = 0, .time = 60}.xml());
    start();
    wait(2s);
    click("level_item_1");
    await([&] { return scene().level_targets().waiting() && !scene().input_blocked(); });
    wait(10s);
    click("button_play", 1100ms);
    EXPECT_EQ(level()["time"], 60);
    // Clock and hint both start from the closed popup. The hint comes between 5.5 and 6.5 seconds,
    // and by then six whole seconds are gone: 60 - 6 = 54.
    wait(5500ms);
    EXPECT_FALSE(shows("HintAnim"));
    wait(1s);
    EXPECT_TRUE(shows("HintAnim"));
    EXPECT_EQ(level()["time"], 54);
}

/// Tilda's words and the move that she shows are no part of the race. The menu that the player opens is.
TEST_F(PanelsTest, ALessonHoldsTheClockUntilItsStoryIsOver) {
    set("init_user_data.tutorials_shown", Json::object());
    // The codes of the lesson stand in column 2 of rows 0 and 1, the two cells that match_left
    // swaps.
    open({.moves = 0, .time = 60, .lesson = {"-,-,3,-,-,-,-", "-,-,2,-,-,-,-"}});
    wait(10s);
    ASSERT_TRUE(state()["tutorial"]);
    EXPECT_EQ(level()["time"], 60) << "while the step waits for its move";
    match_left(10s);
    EXPECT_EQ(level()["time"], 60) << "while the last words are told";
    click("event_dispatcher", 0ms);
    await([&] { return !session->game().tutorial_is_up(); });
    EXPECT_EQ(level()["time"], 60);
    wait(3500ms);
    EXPECT_EQ(level()["time"], 57);
    click("button_menu", 0ms);
    wait(3s);
    EXPECT_EQ(window(), "level_menu");
    EXPECT_EQ(level()["time"], 54);
}

TEST_F(PanelsTest, OnlyThreeTargetsCountAndNoneIsOvercollected) {
    // Four targets come together: two 1s, no 2s, two tiles and one item. The target of zero still
    // takes the second place, so the tiles are third and the item is left out.
    open({.targets = "<TARGET_NORMAL>1 2,2 0</TARGET_NORMAL>",
          .bottom_row = "N5,N3,N4,B1,N3,N4,N5",
          .top_tiles = "1,-,-,-,-,-,1"});
    ASSERT_EQ(level()["targets"].size(), 3U);
    match_left(400ms);
    // The match clears three pumpkins, but two are wanted, so two fly to the panel.
    EXPECT_EQ(scene().clip().clip("moving_holder").children().size(), 2U);
    EXPECT_EQ(level()["targets"][2], Json::parse(R"({"type": "tiles", "id": -1, "left": 1})"));
    wait(1s);
    EXPECT_TRUE(sounded("task_done"));
    match_right(400ms);
    EXPECT_TRUE(shows("LevelCompleteEn")) << "a tile needs no flight";
}

TEST_F(PanelsTest, AMarkTargetTakesOnlyMarkedGemsOfItsKind) {
    open({.targets = "<TARGET_MARK>1 2</TARGET_MARK>"});
    const TargetsPanel& panel = scene().left_panel().get_targets_panel();
    EXPECT_TRUE(panel.check_target_gem({{GemType::mark, 1}, true}));
    EXPECT_FALSE(panel.check_target_gem({{GemType::mark, 1}, false}));
    EXPECT_FALSE(panel.check_target_gem({{GemType::mark, 2}, true}));
    EXPECT_FALSE(panel.check_target_gem({{GemType::normal, 1}}));
}

TEST_F(PanelsTest, AStarIsEarnedByPassingItsMarkAndThePictureStaysInView) {
    open({.moves = 25});
    // A star still to be earned is never shown in gold.
    EXPECT_TRUE(shows("star_marks"));
    EXPECT_FALSE(shows("star_marks/star"));
    // The points add up from pass to pass. With 25 moves the marks lie at 1000, 2000 and 2750, and
    // reaching one is not enough: 1000 earns nothing, 1001 one star, 2000 still one, and 2751 all
    // three.
    for (const auto& [points, stars] : {std::pair{1000, 0}, {1, 1}, {999, 1}, {751, 3}}) {
        scene().update_score({points});
        wait(points * 10ms + 4s);
        EXPECT_EQ(level()["stars"], stars) << level()["score"];
        EXPECT_EQ(shows("user_avatar/star1"), stars > 0);
        EXPECT_FALSE(shows("star_marks/star"));
        EXPECT_TRUE(shows("user_avatar"));
    }
}

/// The column shows the level's own stars with their scores, and all of them from the start.
TEST_F(PanelsTest, TheScoreMeterMarksTheScoresOfTheStars) {
    // How far the arch of the meter's window reaches down at the sides of its top.
    constexpr double ARCH = 28;
    for (const int moves : {5, 25, 55}) {
        SCOPED_TRACE(moves);
        open({.moves = moves});
        const Clip& holder = scene().clip().clip("rating_holder");
        const Rect window = holder.world_transform()(holder.crop().value());
        // The crop is in the holder's own coordinates and must be brought to the stage before the
        // texts are compared with it.
        const Clip& column = holder.clip("column");
        const auto& stars = column.clip("star_marks").children();
        const auto& scores = column.clip("score_marks").children();
        ASSERT_EQ(scores.size(), stars.size());
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const auto& mark = dynamic_cast<const Clip&>(*scores[i]);
            const TextField& score = mark.text("txt");
            EXPECT_EQ(score.text(), std::to_string(moves * std::array{40, 80, 110}[i]));
            EXPECT_DOUBLE_EQ(mark.to_stage().y, stars[i]->to_stage().y);
            expect_legible(score);
            const Rect box = score.stage_bounds();
            // The top corner is tested 28 higher than it is, so that the text also stays clear of
            // the arch.
            EXPECT_TRUE(window.contains({box.x, box.y - ARCH}) && window.contains({box.right(), box.bottom()}));
        }
        leave_by_menu();
    }
}

TEST_F(PanelsTest, OnlyAPlayerWithAProfileHasAPhotoAndALink) {
    open({});
    click("user_avatar");
    EXPECT_FALSE(shows("photo_loader"));

    auto& [id, player] = *game_data().roster.users_info.rbegin();
    player.url_profile = "https://example.org/player";
    game_data().loading_params.user_id = id;
    scene().users_info_loaded();
    wait(100ms);
    click("user_avatar");
    EXPECT_TRUE(shows("photo_loader"));
    EXPECT_THAT(session->system.opened_urls, ElementsAre(player.url_profile));
}

TEST_F(PanelsTest, TheCoinCounterOpensTheShopExceptInTheStandaloneEdition) {
    options.front_end = FrontEndKind::web;
    for (const bool standalone : {false, true}) {
        set("standalone.active", standalone);
        open({});
        click("user_money");
        EXPECT_EQ(window(), standalone ? "" : "buy_money");
    }
}

TEST_F(PanelsTest, TheLastFiveMovesWarn) {
    open({.moves = 7});
    // One match leaves 6 moves, which is no reason to warn, and the next leaves 5.
    match_left();
    EXPECT_FALSE(sounded("few_moves"));
    match_right();
    EXPECT_TRUE(sounded("few_moves"));
}

TEST_F(PanelsTest, EachFireballHurtsTheMonsterAndBringsTheNextField) {
    // A fireball on the bottom row is collected as it lands. There is one more than the monster has stages.
    set_levels(TestLevel{.targets = "", .bottom_row = "N5,N3,N4,F2,N3,N4,N5", .fields = 4}.xml());
    start();
    show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", 0}});
    EXPECT_TRUE(shows("monster_stage"));
    // No swap is made: each of the four fields has its fireball on the bottom row from the start,
    // so they follow one another by themselves.
    await_window("level_complete");
    const Json sounds = state()["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "monster_hurt2"), 3);
    EXPECT_FALSE(shows("monster_stage"));
}

TEST_F(PanelsTest, QuakesAndPulsesLeaveEverythingAtRest) {
    open({});
    auto& board = const_cast<PlayingField&>(scene().playing_field());
    // Each round starts while the scene is still out of place from the one before. An effect that
    // took such a position for its resting place would leave the scene shifted at the end.
    for (int times = 0; times < 3; ++times) {
        board.send(MAKE_QUAKE);
        board.send(MAKE_DRACULA_RESIZE);
        wait(170ms);
        EXPECT_NE(scene().clip().position(), Point{});
        EXPECT_FALSE(board.clip()->visible());
    }
    wait(400ms);
    EXPECT_EQ(scene().clip().position(), Point{});
    EXPECT_TRUE(board.clip()->visible());
}

TEST_F(PanelsTest, EveryTargetIsDescribedInEveryLanguage) {
    using enum TargetType;
    start();
    // Ids from 1 up to the number are tried, which makes 31 rows for each language.
    const std::pair<TargetType, int> kinds[]{{normal, 1}, {tiles, 1},  {mark, 2},
                                             {bonus, 16}, {bottom, 6}, {fireball, 5}};
    for (const std::string& lang : game_data().config->langs) {
        game_data().user_data.set_lang(lang);
        for (const auto& [type, count] : kinds) {
            for (int id = 1; id <= count; ++id) {
                const LevelTargetsItem row(game_data().ui(), {type, id, 100});
                expect_legible(row.clip()->text("info_txt"));
            }
        }
    }
}

}  // namespace
}  // namespace pendrake
