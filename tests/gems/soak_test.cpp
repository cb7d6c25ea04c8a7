/*
 * Plays random actions on random boards, again and again, to reach states that no written test
 * would think of. For each seed a level is made, then actions follow one another at random
 * intervals, often before the last has played out. The level, the actions and the board all draw
 * from that seed, so a failing run can be repeated.
 */
#include <cstdlib>

#include "board_fixture.h"

namespace pendrake {
namespace {

constexpr int ACTIONS_A_BOARD = 60;

/// PENDRAKE_SOAK_BOARDS asks for a longer run.
int board_count() {
    const char* asked = std::getenv("PENDRAKE_SOAK_BOARDS");
    // std::stoi throws if the value does not begin with a number.
    return asked ? std::stoi(asked) : 12;
}

std::string random_word(Random& random) {
    static const std::vector<std::string> ITEMS{"C", "P1", "B1", "F1", "M1", "a"};
    static const std::vector<std::string> EXTRAS{"A1", "A2", "B1", "C1", "C3", "D1", "E1",
                                                 "F1", "t1", "t2", "k1", "k2", "z1", "z2"};
    if (random.chance(0.1)) return "#";
    std::string word = random.chance(0.1) ? random.pick(ITEMS) : "_";
    // This replaces an item picked before, but the extras below are still added and may repeat.
    if (random.chance(0.08)) word = "Q" + std::to_string(1 + random.below(16));
    while (random.chance(0.2)) word += "/" + random.pick(EXTRAS);
    return word;
}

Level random_level(Random& random) {
    Level level{.type = "match3", .possible_normal = {1, 2, 3, 4}, .possible_mark = {1}};
    for (int id = 1; id <= 16; ++id) level.possible_bonus.push_back(id);
    // Two fields, so that monster_hurt() has one to move on to.
    while (level.fields.size() < 2) {
        Drawing drawing(4 + random.below(6));
        const int columns = 4 + random.below(7);
        for (std::string& row : drawing) {
            for (int x = 0; x < columns; ++x) row += random_word(random) + " ";
        }
        level.fields.push_back(draw_field(drawing));
    }
    return level;
}

void act_at_random(TestBoard& board, Random& random) {
    const std::vector<Pos> cells = board.field.state().positions();
    const Point point = board.at(random.pick(cells));
    const std::vector<Swap> moves = board.field.valid_swaps();
    const int roll = random.below(100);
    // Without a valid swap these rolls fall through to the drag below, which then gets 70 rolls in
    // 100.
    if (roll < 55 && !moves.empty()) {
        const Swap move = random.pick(moves);
        board.swap(move.from, move.to);
    } else if (roll < 70) {
        board.drag(point, point + Point{random.between(-70, 70), random.between(-70, 70)});
    } else if (roll < 80) {
        // The press is not released here, so the next action meets a gem that is still being
        // dragged.
        board.stage.pointer_down(point);
        board.stage.pointer_move(point + Point{20, 0});
    } else if (roll < 93) {
        board.drop(random.pick(BOOSTERS), random.pick(cells));
    } else if (roll < 95) {
        board.field.apply_candies();
    } else if (roll < 97) {
        board.field.apply_dracula();
    } else if (roll < 99) {
        board.field.apply_reshuffle();
    } else {
        board.field.monster_hurt();
    }
}

TEST(Soak, RandomPlayOnRandomBoardsKeepsTheInvariants) {
    // The first failure ends both loops, so the trace names the one seed to look into.
    for (int seed = 0; seed < board_count() && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        TestBoard board(seed);
        board.game_data.config.set("money_gems.frequency=15");
        board.start_level(random_level(random), 1);
        for (int action = 0; action < ACTIONS_A_BOARD && !HasFailure(); ++action) {
            act_at_random(board, random);
            // Pauses of less than 0.7 s let the next action land in the middle of a fall or an
            // effect, and settling only sometimes keeps such overlaps frequent.
            board.wait(1ms * random.below(700));
            if (random.chance(0.4)) board.settle();
        }
        board.settle();
    }
}

}  // namespace
}  // namespace pendrake
