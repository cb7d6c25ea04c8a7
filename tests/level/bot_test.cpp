/*
 * Checks which swap the bot chooses, what a playtest reports, and that the bot gets through real
 * levels. The strategy tests draw a board as text, turn it into a board state and compare the
 * chosen swap, with a seeded Random so that a result can be repeated. The playtests write their
 * own levels file to a temporary folder, and the last test plays in the running game.
 */
#include "bot/strategy.h"
#include "gems/rules/codes.h"
#include "level/level_fixture.h"
#include "playtest/playtest.h"

namespace pendrake {
namespace {

/// Digits are normal gems, "B" is an item to bring down, and "#" a crate.
BoardState board_of(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be one, and the others must be as long.
    BoardState board(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    board.for_each_position([&](Pos pos) {
        const char sign = rows[pos.pos_y][pos.pos_x];
        CellState& cell = board.emplace(pos);
        cell.gem = GemState{sign == 'B' ? GemKind{GemType::bottom, 1} : GemKind{GemType::normal, sign - '0'}};
        if (sign == '#') cell.block = read_block("A1");
    });
    return board;
}

TEST(Strategy, PrefersTheMoveThatServesTheLevel) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<Target> targets;
    } cases[]{
        {"a target's gems", {"5678567", "1139422", "8716278"}, {{TargetType::normal, 2, 5}}},
        {"a crate beside the match", {"56785#7", "1139422", "8716278"}, {}},
        {"an item above the match", {"56785B7", "1139422", "8716278"}, {}},
        {"a special gem", {"5678567", "1132422", "8716278"}, {}},
    };
    // Swapping 2,1 with 2,2 lines up three 1s on the left, and swapping 4,1 with 4,2 lines up 2s
    // on the right. Each case gives the right match something extra. In the last, the 2 in column
    // 3 makes it a line of four.
    Random random(1);
    for (const auto& [name, rows, targets] : cases) {
        EXPECT_EQ(choose_move({board_of(rows), targets, {1}}, random), (Swap{{4, 1}, {4, 2}})) << name;
        EXPECT_EQ(choose_move({board_of(rows), targets, {1}}, random, PlayStyle::keen), (Swap{{4, 1}, {4, 2}})) << name;
        // The case with the item, 'B' in column 5 of the top row, asks nothing of the plain style.
        if (rows[0][5] == 'B') continue;
        EXPECT_EQ(choose_move({board_of(rows), targets, {1}}, random, PlayStyle::plain), (Swap{{4, 1}, {4, 2}}))
            << name;
    }
}

/// Both moves clear three gems, the left one of 1s and the right one of 2s, and a plain player takes either.
TEST(Strategy, KeenlyWorksAtWhatTheTargetsStillNeed) {
    const std::vector<std::string> rows{"5678567", "1139422", "8716278"};
    const Swap left{{2, 1}, {2, 2}};
    const Swap right{{4, 1}, {4, 2}};
    const struct {
        const char* name;
        std::vector<Target> targets;
        std::optional<Pos> tile;
        Swap keen;
    } cases[]{
        {"more 2s wanted", {{TargetType::normal, 1, 3}, {TargetType::normal, 2, 20}}, {}, right},
        {"more 1s wanted", {{TargetType::normal, 1, 20}, {TargetType::normal, 2, 3}}, {}, left},
        {"the last tile above the right", {{TargetType::tiles, -1, 1}}, Pos{6, 0}, right},
        {"the last tile above the left", {{TargetType::tiles, -1, 1}}, Pos{0, 0}, left},
    };
    for (const auto& [name, targets, tile, keen] : cases) {
        BoardState board = board_of(rows);
        if (tile) board.at(*tile)->tile = 1;
        int plain_lefts = 0;
        // The keen style must give the same answer for each of the 20 seeds, while the plain one
        // must go left for at least 1 and at most 19 of them.
        for (int seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            EXPECT_EQ(choose_move({board, targets, {1}}, random, PlayStyle::keen), keen) << name << ", seed " << seed;
            plain_lefts += choose_move({board, targets, {1}}, random, PlayStyle::plain) == left;
        }
        EXPECT_THAT(plain_lefts, testing::AllOf(testing::Gt(0), testing::Lt(20))) << name;
    }
}

/// The moves clear the same gems over three, two, one and no tiles.
TEST(Strategy, CasuallyPicksAmongItsFewBest) {
    const std::vector<std::string> rows{"5678567", "1139422", "8716278", "6785675", "3349744", "9836498"};
    BoardState board = board_of(rows);
    // In row 1, the 1s in columns 0 to 2 then cover three tiles and the 2s in columns 4 to 6 cover
    // two. In row 4, the 3s on the left cover the one in column 0, and the 4s on the right cover
    // none.
    for (const Pos tile : {Pos{0, 1}, Pos{1, 1}, Pos{2, 1}, Pos{4, 1}, Pos{5, 1}, Pos{0, 4}}) board.at(tile)->tile = 1;
    const std::vector<Swap> best_first{{{2, 1}, {2, 2}}, {{4, 1}, {4, 2}}, {{2, 4}, {2, 5}}};
    // How often each of the three best was chosen, and then any other move.
    std::array<int, 4> casual_choices{};
    for (int seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const Situation situation{board, {{TargetType::tiles, -1, 20}}, {1}};
        EXPECT_EQ(choose_move(situation, random, PlayStyle::plain), best_first[0]) << seed;
        const Swap casual = *choose_move(situation, random, PlayStyle::casual);
        // For a swap that is not in the list, find returns the end, which is index 3, the last of
        // the four counts.
        ++casual_choices[std::ranges::find(best_first, casual) - best_first.begin()];
    }
    EXPECT_GT(casual_choices[0], casual_choices[1]);
    EXPECT_GT(casual_choices[1], casual_choices[2]);
    EXPECT_GT(casual_choices[2], 0);
    EXPECT_EQ(casual_choices[3], 0);
}

/// Either swap makes a line of four. The special gem that the first leaves in column 1 would sweep through its crates,
/// that of the second along row 5 through the others.
TEST(Strategy, PlainlyValuesASpecialGemByTheCellsItWouldReach) {
    const std::vector<std::string> rows{"1#23467", "2#34671", "3546792", "5855123",
                                        "1667982", "###8868", "4#12313", "3#91249"};
    const Swap column_sweep{{1, 2}, {1, 3}};
    const Swap row_sweep{{5, 4}, {5, 5}};
    // The first swap puts four 5s in row 3, the second four 8s in row 5. Column 1 has crates in
    // rows 0, 1, 5, 6 and 7, and row 5 has them in columns 0 to 2. Board and targets stay the
    // same, so the last value of the situation, 3 or 6, turns the choice.
    for (int seed = 1; seed <= 10; ++seed) {
        Random random(seed);
        EXPECT_EQ(choose_move({board_of(rows), {}, {3}}, random, PlayStyle::plain), column_sweep) << seed;
        EXPECT_EQ(choose_move({board_of(rows), {}, {6}}, random, PlayStyle::plain), row_sweep) << seed;
    }
}

TEST(Playtest, TalliesTheSameWhateverTheJobs) {
    const TempDir folder;
    PlaytestPlan plan{.first = 1, .runs = 3};
    plan.options.levels = folder.path() / "levels.xml";
    std::ofstream(plan.options.levels) << "<MAP><LEVEL type='hidden'/><LEVEL type='hidden'/><LEVEL type='hidden'/>"
                                       << TestLevel{.moves = 10}.xml() << TestLevel{.moves = 1}.xml() << "</MAP>";
    // The three hidden levels take ids 0 to 2 and give no rows. Six pumpkins need two matches, so
    // level 3 is won with 10 - 2 = 8 moves left, and level 4, with its single move, is lost each
    // time.
    const std::string csv = to_csv(run_playtest(plan));
    EXPECT_THAT(csv, testing::MatchesRegex("level_id[a-z_,]*\n"
                                           "3,3,1.000,1.000,8.00,0,[0-9]+\n"
                                           "4,3,0.000,0.000,0.00,0,[0-9]+\n"));
    plan.jobs = 3;
    // The last column, which the pattern leaves open, has to be the same too.
    EXPECT_EQ(to_csv(run_playtest(plan)), csv);
}

TEST(Playtest, SwapsAtItsPace) {
    const TempDir folder;
    PlaytestPlan plan{.runs = 2};
    plan.options.levels = folder.path() / "levels.xml";
    std::ofstream(plan.options.levels) << "<MAP>" << TestLevel{.moves = 0, .time = 60}.xml() << "</MAP>";
    std::vector<double> seconds;
    // Two runs of two swaps wait 3 seconds longer for each swap at pace 4 than at pace 1, 12
    // seconds in all.
    for (const int pace : {1, 4}) {
        plan.habits.pace = std::chrono::seconds(pace);
        const LevelTally tally = run_playtest(plan).front();
        EXPECT_EQ(tally.wins, 2) << pace;
        seconds.push_back(to_seconds(tally.virtual_time));
    }
    // Two swaps win the level, and the first waits as long as the second.
    EXPECT_NEAR(seconds[1] - seconds[0], 2 * 2 * 3, 0.5);
}

/// The campaign's lessons in swapping, coins and boosters, and its first room.
TEST(Bot, FollowsLessonsAndSearchesRooms) {
    // The text is joined straight to "play", so it begins with a space unless it is empty.
    const std::pair<int, const char*> plays[]{
        {0, ""}, {1, " plain pace 3000"}, {9, " keen"}, {14, " casual"}, {29, " plain pace 3000"}};
    for (const auto& [level_id, habits] : plays) {
        DrivenGame game;
        game.set("time_limited_offer.available", false);
        game.set_levels_passed(level_id + 1);
        game.start();
        const bool room = game.game_data().levels.at(level_id)->is_hidden();
        game.show_scene({{"scene_id", room ? "HIDDEN" : "GAMEPLAY"}, {"level_id", level_id}});
        EXPECT_NO_THROW(game.run("play{}", habits)) << level_id;
    }
}

}  // namespace
}  // namespace pendrake
