/*
 * Checks the lessons of the match-3 levels against the shipped data. One test compares the number
 * of phrases with the number of steps in each language; the other plays the taught swaps in a
 * driven game under many seeds, since the falling pieces differ with the seed.
 */
#include "campaign/campaign.h"
#include "level/game_play.h"
#include "support/driven_game.h"

namespace pendrake {
namespace {

// Seeds 1 to 20 are tried on every level that teaches swaps, each in a new game.
constexpr int SEEDS = 20;

std::vector<CodeMatrix> steps_of(const Level& level) {
    std::vector steps{level.fields.front().tutorial1, level.fields.front().tutorial2};
    // An unused step is an empty matrix. Dropping it makes the size of the result the number of
    // steps really taught, from none to two.
    std::erase_if(steps, check_matrix_empty);
    return steps;
}

/// Coins and boosters are taught on pieces that the level lays out, so chance can only spoil a swap.
bool teaches_swaps(const Level& level) {
    return std::ranges::any_of(level.fields.front().tutorial1,
                               [](const auto& row) { return std::ranges::count(row, "2") > 0; });
}

/// Makes the lesson's swaps on the bare board, with nobody talking.
void make_taught_swaps(const Level& level, int level_id, int seed) {
    DrivenGame game;
    game.options.seed = seed;
    game.set_levels_passed(1);
    // Marking the lesson as already shown keeps it from starting, so the swaps are made without
    // its dialogue.
    game.set(fmt::format("init_user_data.tutorials_shown.{}", level_id), true);
    game.start();
    game.show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", level_id}});
    const GamePlay& scene = game.session->game().game_play();
    const PlayingField& board = scene.playing_field();
    // The click below is meant for the targets display, so it has to wait until that display is
    // waiting and input is open.
    game.session->wait_until([&] { return scene.level_targets().waiting() && !scene.input_blocked(); }, 10s);
    game.run("click 512 384");

    for (const CodeMatrix& codes : steps_of(level)) {
        // The board must have settled from the previous swap, or the next step would be read from
        // pieces still in motion.
        ASSERT_TRUE(game.session->wait_until([&] { return board.takes_moves(); }, 60s)) << "seed " << seed;
        const std::set<Pos> cells = read_tutorial_step(codes, board.state()).swappable;
        // This comes before the cells are read, since the first and last elements are the two
        // distinct cells only when the set holds exactly two.
        ASSERT_EQ(cells.size(), 2U);
        const auto [from, to] = Swap{*cells.begin(), *cells.rbegin()};
        ASSERT_TRUE(is_move(board.state(), {from, to})) << "seed " << seed;
        game.run("swap {} {} {} {}", from.pos_x, from.pos_y, to.pos_x, to.pos_y);
    }
}

TEST(Lessons, HaveAPhraseForEveryStepInEveryLanguage) {
    for_each_board([](const Level& level, int number) {
        for (const char* lang : {"en", "ru", "fr", "de"}) {
            const auto phrases = campaign().tutorial.phrases(TutorialType::game_play, number, lang);
            // Spare phrases are allowed; a step without one is not.
            EXPECT_GE(phrases.size(), steps_of(level).size()) << lang;
        }
    });
}

TEST(Lessons, TeachSwapsThatAreValidWhateverFalls) {
    for_each_board([](const Level& level, int number) {
        if (!teaches_swaps(level)) return;
        // Players count levels from 1 and the scene counts them from 0, hence the subtraction. A
        // failed ASSERT leaves only the call for that seed, so the remaining seeds are still
        // tried.
        for (int seed = 1; seed <= SEEDS; ++seed) make_taught_swaps(level, number - 1, seed);
    });
}

}  // namespace
}  // namespace pendrake
