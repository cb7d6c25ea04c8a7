/*
 * Checks where and when the special gems strike. A table of firings describes each pattern as a
 * drawing with timed groups; the test surrounds the gem with crests, fires it with the hammer and
 * watches the crests weaken. The remaining tests use the numbers of scores, sounds and clips to
 * follow effects that hit in several stages or at random. Times count from the hammer's blow,
 * which fire() waits for, so nothing may advance the clock between fire() and the first
 * measurement.
 */
#include <fmt/core.h>

#include "board_fixture.h"

namespace pendrake {
namespace {

/// A digit stands for the group in which the cell is hit; the gem is fired from `*`, which is hit first.
struct Firing {
    // Names both the gem's item code, Q and the number, and its sound, bonus_use and the number.
    int id;
    Duration first_hit;
    // The time from one group to the next: with a first hit at 500 ms and a step of 50 ms, group 2
    // is due at 600 ms.
    Duration step;
    // A dot marks a cell that must not be hit, and `#` a place without a cell.
    std::vector<std::string> hits;
};

// clang-format off
const Firing FIRINGS[] = {
    {1, 233ms, 0ms, {".....", ".000.", ".0*0.", ".000.", "....."}},
    {1, 233ms, 0ms, {"*0.", "0#.", "..."}},
    {2, 0ms, 50ms, {"2...2...", ".1.1....", "..*.....", ".1.1....", "2...2...", ".....3..", "........"}},
    {2, 0ms, 50ms, {"*....", ".#...", "..2..", "...3.", "....."}},
    {3, 0ms, 75ms, {".1.", ".*.", ".1.", ".2.", ".3."}},
    {3, 0ms, 75ms, {"*.", "1.", "#.", ".."}},
    {4, 300ms, 0ms, {"...0...", "..000..", ".00*00.", "..000..", "...0..."}},
    {4, 300ms, 0ms, {"*#0.", "00..", "0...", "...."}},
    {5, 500ms, 50ms, {"...2...", "...1...", ".21*12.", "...1...", "...2..."}},
    {5, 500ms, 50ms, {"*#2.", "1...", "2...", "...."}},
    {6, 0ms, 75ms, {".....", "1*123", "....."}},
    {6, 0ms, 75ms, {"*1#.", "...."}},
    {8, 0ms, 50ms, {"1.1...", ".*....", "1.1...", "...2..", "....3.", ".....4"}},
    {8, 0ms, 50ms, {"1.1...", ".*....", "1.#...", "...2..", "....#.", "......"}},
    {8, 0ms, 50ms, {"*..", ".#.", "..."}},
    {9, 100ms, 75ms, {".111.", ".0*0.", ".111.", ".222."}},
    {9, 100ms, 75ms, {"*0.", "#1.", "22.", "##.", "..."}},
    {10, 300ms, 0ms, {"..0...", ".000..", "00*000", ".000..", "..0..."}},
    {10, 300ms, 0ms, {"*0#0", "00..", "#...", "0..."}},
    {11, 500ms, 0ms, {"..0..", "00*00", "..0..", "..0.."}},
    {11, 500ms, 0ms, {"*#0", "#..", "0.."}},
    {12, 0ms, 75ms, {"....", "1012", "1*12", "1012", "...."}},
    {12, 0ms, 75ms, {"*#2#.", "012#.", "....."}},
};
// clang-format on

/// Every cell but the special gem's holds a crest, which counts its hits and keeps gravity out.
Drawing crests_around(const Firing& firing) {
    Drawing drawing;
    for (const std::string& marks : firing.hits) {
        std::string& row = drawing.emplace_back();
        // Dots and digits both become crests of strength 3, so a hit on a cell that should be
        // spared shows as well.
        for (const char mark : marks)
            row += mark == '#' ? "# " : mark == '*' ? fmt::format("Q{} ", firing.id) : "_/C3 ";
    }
    return drawing;
}

Pos origin_of(const Firing& firing) {
    // Has no end of its own: for a table entry without `*`, at() throws past the last row.
    for (int y = 0;; ++y) {
        if (const auto x = firing.hits.at(y).find('*'); x != std::string::npos) return {static_cast<int>(x), y};
    }
}

/// Sets off a special gem with the hammer, and returns at the very moment at which it fires: that of the blow.
void fire(TestBoard& board, Pos pos) {
    // Counted beforehand because the same board may be struck more than once.
    const int blows = board.times_heard("paid_bonus1");
    board.drop(BonusId::hammer, pos);
    while (board.times_heard("paid_bonus1") == blows) board.wait_frames(1);
}

TEST(Effects, HitTheirCellsOnceAtTheirTimes) {
    for (const Firing& firing : FIRINGS) {
        SCOPED_TRACE(firing.id);
        TestBoard board;
        board.start(crests_around(firing));
        fire(board, origin_of(firing));

        std::map<Pos, Duration> hit_at;
        // Looks at the board every millisecond, beginning with the moment of the blow. The latest
        // group in the table is due at 600 ms, so a stray late hit is still seen.
        for (Duration time = 0ms; time < 1500ms; time += 1ms, board.wait(1ms)) {
            for (const Pos pos : board.field.state().where([](const CellState& c) { return c.block.strength == 2; })) {
                // emplace() keeps the time that is already there, so the first sight of each hit
                // counts.
                hit_at.emplace(pos, time);
            }
        }
        const BoardState state = board.field.state();
        for (const Pos pos : state.where(&CellState::blocked)) {
            const char mark = firing.hits[pos.pos_y][pos.pos_x];
            // Strength 2 means exactly one hit, since a second would take the crest down further.
            EXPECT_EQ(state.at(pos)->block.strength, mark == '.' ? 3 : 2) << testing::PrintToString(pos);
            if (mark == '.') continue;
            const Duration due = firing.first_hit + firing.step * (mark - '0');
            // One millisecond of tolerance matches the step in which the board is watched.
            EXPECT_LE(std::chrono::abs(hit_at[pos] - due), 1ms) << testing::PrintToString(pos);
        }
        EXPECT_EQ(board.times_heard(fmt::format("bonus_use{}", firing.id)), 1);
        board.settle();
    }
}

TEST(Effects, SpareItemsAndNeighboursButTakeCoinsAndSetOffOtherSpecialGems) {
    TestBoard board;
    // The sweep of Q6 leaves B1, takes the coin C, opens the lock but keeps its gem, and sets off
    // Q3, which clears c and d below itself. The crate under Q6 is only a neighbour and stays
    // whole.
    board.start({"Q6 B1 C a/k1 Q3", "b/A1 . . # c", ". . . # d"});
    fire(board, {0, 0});
    board.settle();
    EXPECT_TRUE(board.shows({"+ B1 + a +", "b/A1 . . # +", ". . . # +"}));
    EXPECT_EQ(board.coins, 1);
}

TEST(Effects, ASweepHoldsItsCellsUntilItHasHitThemAll) {
    TestBoard board;
    board.start({"a b c d e f g h i", "Q6 . . . . . . . ."});
    fire(board, {0, 1});
    // The last of the eight cells is due at 8 * 75 = 600 ms. Just before that, the c above a cell
    // hit at 150 ms must not have fallen.
    board.wait(590ms);
    EXPECT_EQ(board.field.state().at({2, 0})->gem->id, 3);
    board.settle();
    // One score for the special gem and one for each of the eight fillers.
    EXPECT_EQ(board.scores.size(), 9);
}

TEST(Effects, DynamitesHitTheRingBeforeTheBlastHitsTheSquare) {
    const struct {
        Drawing drawing;
        Pos origin;
        std::size_t ring;
        std::size_t square;
    } cases[] = {{{". . . . .", ". . . . .", ". . Q7 . .", ". . . . .", ". . . . ."}, {2, 2}, 4, 8},
                 {{"Q7 . ."}, {0, 0}, 1, 2}};
    for (const auto& [drawing, origin, ring, square] : cases) {
        TestBoard board;
        board.start(drawing);
        fire(board, origin);
        // Leaves out what the gem itself scored, so that only ring and square are counted.
        board.scores.clear();
        board.wait(390ms);
        for (std::size_t thrown = 0; thrown <= 4; ++thrown, board.wait(100ms)) {
            // From 390 ms on, each 100 ms adds one hit until the ring is complete. A corner with a
            // single neighbour stops at 1.
            EXPECT_EQ(board.scores.size(), std::min(thrown, ring));
        }
        // The loop ends at 890 ms, so this checks at 990 ms and the next wait at 1010 ms: the
        // blast falls between the two.
        board.wait(100ms);
        EXPECT_EQ(board.scores.size(), ring);
        board.wait(20ms);
        EXPECT_EQ(board.scores.size(), ring + square);
        board.settle();
    }
}

TEST(Effects, LightningStrikesItsNumberOfNormalGemsFiveTimesASecondAndCracklesEverMoreSeldom) {
    // Strikes 1, 2, 4 and 8 crackle, then the 16th, and the last.
    for (const auto& [id, strikes, heard] : {std::tuple{13, 10, 5}, {14, 15, 5}, {15, 20, 6}}) {
        TestBoard board;
        // Nine fillers are fewer than the strikes, so gems that fall in later are struck too. Q1
        // is no normal gem and must be left alone.
        board.start({fmt::format("Q{} . . . . . . . . . Q1", id)});
        fire(board, {0, 0});
        // Stops 10 ms before the last strike is due, when all crackles but its own have been
        // heard.
        board.wait(200ms * strikes - 10ms);
        EXPECT_EQ(board.times_heard("bonus_use13"), heard - 1);
        board.settle();
        EXPECT_EQ(board.times_heard("bonus_use13"), heard);
        // One score for the special gem and one for each strike; Q1 going off would add more.
        EXPECT_EQ(board.scores.size(), 1 + strikes);
    }
}

TEST(Effects, EveryBatWithATargetStrikesAndNoneStaysBehind) {
    const struct {
        Drawing drawing;
        int stones;
    } cases[] = {{Drawing(16, ". . ."), 12}, {{"Q1 . ."}, 2}, {{"M1 M2 P1"}, 0}};
    for (const auto& [drawing, stones] : cases) {
        TestBoard board;
        // Started without the spare island, so that the drawing is the whole board and its gems
        // are the only targets.
        board.start_level(draw_level(drawing));
        board.field.clip()->set_scale(0.5);
        board.field.apply_dracula();
        // Holds the clips themselves, so one that is seen in many frames counts once, and none is
        // freed and its address used again while counting.
        std::set<NodePtr> seen;
        for (int frame = 0; frame < 200; ++frame, board.wait_frames(1)) {
            for (const NodePtr& clip : board.field.clip()->clip("moving_holder").children()) seen.insert(clip);
        }
        // Twelve is reached on a board of 48 gems. With two fillers there are two, and with no
        // normal gem none.
        EXPECT_EQ(std::ranges::count(seen, "BatStones", &Node::name), stones);
        EXPECT_FALSE(board.field.clip()->find("FlyingBat"));
    }
}

}  // namespace
}  // namespace pendrake
