/*
 * Plays whole moves on a board and compares what is left with a drawing. A table covers falling,
 * blocks, locks, collecting and spreading, each as a board before, a swap and a board after.
 * Separate tests follow scores, targets, tutorial marks and coins, where counters or exact timing
 * matter more than the final layout.
 */
#include "board_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

// One row of the table. In the drawings "#" is a hole, "_" a cell without a gem, and "+" after the
// move a cell that has taken a new gem.
struct Move {
    const char* name;
    Drawing before;
    // Each swap names the gem that is dragged first and its neighbour second.
    Swap swap;
    Drawing after;
};

// clang-format off
const Move MOVES[] = {
    {"gems fall straight, and new ones follow",
     {"b c d .",
      "a a e a"}, {{3, 1}, {2, 1}},
     {"+ + + .",
      "b c d e"}},
    {"a swap that makes no line is taken back",
     {"a a b c"}, {{2, 0}, {3, 0}},
     {"a a b c"}},
    {"a cell under a hole is filled from the upper left rather than the upper right",
     {"b # c",
      "d a e",
      "# a #",
      "a f #"}, {{0, 3}, {1, 3}},
     {"+ # c",
      "d + e",
      "# + #",
      "f b #"}},
    {"gems slide round a block, and a cell that none can reach stays empty",
     {"./B1 ./B1 ./B1 c",
      "a    a    b    a"}, {{3, 1}, {2, 1}},
     {"./B1 ./B1 ./B1 +",
      "_    _    c    b"}},
    {"a cell with no cell in the three places above it takes new gems itself",
     {". # # # # # .",
      ". # a a b a ."}, {{5, 1}, {4, 1}},
     {". # # # # # .",
      ". # + + + b ."}},
    {"a match hits the boxes and crests beside it",
     {"a    a    b    a",
      "c/A2 d/A1 _/C3 e/A1"}, {{3, 0}, {2, 0}},
     {"+    +    +    b",
      "c/A1 d    _/C2 e/A1"}},
    {"a spider leaves a cell to fill, a ghost its gem, and a big spider a net",
     {"a    a    b    a",
      "_/D1 c/F1 d/E1 ."}, {{3, 0}, {2, 0}},
     {"+    +    +    b",
      "+    c    d/B1 ."}},
    {"a net yields to a match of its own gem only, and saves that gem",
     {"a/B1 a    b a",
      ".    c/B1 . ."}, {{3, 0}, {2, 0}},
     {"a    +    + b",
      ".    c/B1 . ."}},
    {"a gem that is freed from its box can match at once",
     {"a    a b a",
      "c/A1 c c ."}, {{3, 0}, {2, 0}},
     {"+    + + b",
      "+    + + ."}},
    {"a tile loses a layer with each gem removed from it",
     {"a/t1 a/t2 b a/t1"}, {{3, 0}, {2, 0}},
     {"+    +/t1 + b/t1"}},
    {"a passive gem goes with the match beside it, and takes nothing along",
     {"P1 P1 a a b a"}, {{5, 0}, {4, 0}},
     {"P1 +  + + + b"}},
    {"a lock in the match opens its area and saves its gem",
     {"a/k1 a b a c/z1 _/z1 d/z2"}, {{3, 0}, {2, 0}},
     {"a    + + b c    +    #"}},
    {"a lock beside the match opens too, and its empty cell is filled",
     {"c/z1 _/k1 a a b a"}, {{5, 0}, {4, 0}},
     {"c    +    + + + b"}},
    {"a second lock of an open area adds nothing",
     {"a/k1 a/k1 b a c/z1"}, {{3, 0}, {2, 0}},
     {"a    a    + b c"}},
    {"a locked cell hands its gem down and is filled again",
     {"c    . . .",
      "d/k1 . . .",
      "e    . . .",
      "a    a b a"}, {{3, 3}, {2, 3}},
     {"+    + + .",
      "c/k1 . . .",
      "d    . . .",
      "e    . . b"}},
    {"bottom items and fireballs are collected at the foot of their column, and nowhere else",
     {"B1 F2 B3 .",
      "a  a  b  a",
      ".  #  .  ."}, {{3, 1}, {2, 1}},
     {"+  +  +  .",
      "B1 +  B3 b",
      ".  #  .  ."}},
    {"each kind that was not hit spreads onto a normal gem",
     {"a a b a # M1 _/D1 c # Q1 d/F1 e # f/E1 g"}, {{3, 0}, {2, 0}},
     {"+ + + b # M1 _/D1 _/D1 # Q1 d/F1 e/F1 # f/E1 g/E1"}},
    {"a hit on one spider keeps all spiders back",
     {"_/D1 a a b a # _/D1 c"}, {{4, 0}, {3, 0}},
     {"+    + + + b # _/D1 c"}},
};
// clang-format on

TEST(Board, PlaysOutAMove) {
    // In the case of the cell under a hole, the swap puts a's in column 1 from row 1 to 3. Nothing
    // can fall from the hole at {1, 0}, so {1, 1} takes b from its upper left and b drops on to
    // {1, 3}, while c at the upper right stays. In the case of the fireballs, F2 has a cell to its
    // foot and is collected, but B1 and B3 stop above holes or cells that are not the foot of
    // their column.
    for (const Move& move : MOVES) {
        SCOPED_TRACE(move.name);
        TestBoard board;
        // The outcome must not depend on the size at which the board is drawn.
        board.field.clip()->set_scale(0.7);
        board.start(move.before);
        board.play(move.swap.from, move.swap.to);
        EXPECT_TRUE(board.shows(move.after));
    }
}

TEST(Board, ASpecialGemIsBornInTheSwappedCell) {
    TestBoard board;
    board.start({". a . .", "a b a a"}, {3});
    // The a comes down and completes a row of four, so the special gem is born at {1, 1}. The
    // other three cells are refilled from above, while b stays where the swap put it.
    board.swap({1, 0}, {1, 1});
    board.settle();
    EXPECT_TRUE(board.shows({"+ b + +", ". Q3 . ."}));
    EXPECT_EQ(board.times_heard("bonus_create"), 1);
    EXPECT_EQ(board.moves, 1);
}

TEST(Board, EachStepOfACascadeScoresMoreUntilTheNextSwap) {
    TestBoard board;
    // The swap makes column 0 read b a a a b b. When the a's go, the top b lands on the other two,
    // and this second step pays 15 a gem instead of 10.
    board.start({"b . . . .", "a . . . .", "a . . . .", "c a . . .", "b . e e .", "b . . . e"});
    board.play({1, 3}, {0, 3});
    EXPECT_THAT(board.scores, ElementsAre(10, 10, 10, 15, 15, 15));
    EXPECT_EQ(board.times_heard("combo2"), 1);

    board.scores.clear();
    // This lines up three e's in row 4 and pays 10 a gem again, so the cascade's bonus did not
    // carry over.
    board.play({4, 5}, {4, 4});
    EXPECT_THAT(board.scores, ElementsAre(10, 10, 10));
}

TEST(Board, ReportsToTheTargetsOnlyWhatTheyStillNeed) {
    TestBoard board;
    board.panels.wanted = {GemType::normal, 1};
    board.panels.amount = 2;
    board.start({". B2 . .", "a/t1 a/t2 b a"});
    board.play({3, 1}, {2, 1});
    // Three a's are matched but only two are still wanted, so the third is not reported. B2
    // follows once it has fallen to the foot of its column.
    EXPECT_THAT(board.panels.collected,
                ElementsAre(GemKind{GemType::normal, 1}, GemKind{GemType::normal, 1}, GemKind{GemType::bottom, 2}));
    // The cells with t1 and t2 lose one layer each; the third matched cell has no tile.
    EXPECT_EQ(board.panels.tiles, 2);

    board.wait(10s);
    EXPECT_EQ(board.count_in("moving_holder"), 0) << "the stars have not ended";
}

TEST(Board, ASpecialGemThatATargetNeedsIsCollectedUnfired) {
    TestBoard board;
    board.panels.wanted = {GemType::bonus, 6};
    board.panels.amount = 1;
    board.start({". a . . c", "a b a a d"}, {6});
    board.play({1, 0}, {1, 1});
    EXPECT_EQ(board.panels.amount, 0);
    // The new special gem leaves {1, 1} at once, so b falls back into the cell it was swapped out
    // of. Both c and d at the end of the rows must survive.
    EXPECT_TRUE(board.shows({"+ + + + c", ". b . . d"}));
}

TEST(Board, AKindSpreadsOnEveryNthMove) {
    TestBoard board;
    // Each Q99 offers a move that needs no line, and the holes keep the three moves from touching
    // the spider.
    Level level = draw_level({"_/D1 c # Q99 . # Q99 . # Q99 ."});
    // D spreads on every third move only, so the first two plays must leave c alone.
    level.reproductivity = {{{'D', 3}}};
    board.start_level(TestBoard::with_spare_move(level));
    board.play({3, 0}, {4, 0});
    board.play({6, 0}, {7, 0});
    EXPECT_TRUE(board.shows({"_/D1 c"}));
    board.play({9, 0}, {10, 0});
    EXPECT_TRUE(board.shows({"_/D1 _/D1"}));
}

TEST(Board, MarksAlternateOnTheCellsOfATutorial) {
    TestBoard board;
    board.start({"M1/s1 M2/s1 M1/u1 M2/s1"});
    std::vector<bool> marks;
    for (int x = 0; x < 4; ++x) marks.push_back(board.field.state().at({x, 0})->gem->marked);
    EXPECT_THAT(marks, ElementsAre(true, false, true, false));
}

TEST(Board, MarksGoOnAlternatingFromOneLevelToTheNext) {
    TestBoard board;
    std::vector<bool> marks;
    for (int level = 0; level < 2; ++level) {
        // Three marks are an odd number: the second level starts with an unmarked one only if the
        // alternation carries on, which an even number could not show.
        board.start({"M1/s1 M2/s1 M1/u1"});
        for (int x = 0; x < 3; ++x) marks.push_back(board.field.state().at({x, 0})->gem->marked);
    }
    EXPECT_THAT(marks, ElementsAre(true, false, true, false, true, false));
}

TEST(Coin, OneThatTheLevelPlacedLastsAndIsTakenEvenWhileMovesAreBlocked) {
    TestBoard board;
    board.start({"C a"});
    board.field.block_moves();
    board.wait(20s);
    board.click(board.at({0, 0}));
    board.settle();
    EXPECT_EQ(board.coins, 1);
    EXPECT_TRUE(board.shows({"+ a"}));
}

TEST(Coin, OneTakenJustBeforeASwapDoesNotPullTheMatchApart) {
    // The coin lies under the first a, so its removal makes that a fall. Twenty gaps from 0 to 190
    // ms try the swap at different stages of this.
    for (Duration gap = 0ms; gap < 200ms; gap += 10ms) {
        TestBoard board;
        board.start({"a a b a", "C . . ."});
        board.click(board.at({0, 1}));
        board.wait(gap);
        board.play({3, 0}, {2, 0});
        EXPECT_TRUE(board.shows({"+ + + b", "+ . . ."})) << gap / 1ms << " ms";
    }
}

TEST(Coin, OneThatFallsWhileItFadesIsItselfRemoved) {
    TestBoard board;
    // With a frequency of 1 each refill is a coin, so the clicked one is replaced by another that
    // fades in its turn.
    board.game_data.config.set("money_gems.frequency=1");
    board.start_level(TestBoard::with_spare_move(draw_level({"C", "C"})), 1);
    board.click(board.at({0, 0}));
    board.wait(5200ms);
    // Taking the lower coin makes the fading one fall from {0, 0} to {0, 1}.
    board.click(board.at({0, 1}));
    board.wait(450ms);
    EXPECT_TRUE(board.shows({"C", "C"}));
    board.wait(150ms);
    // The fade must remove the coin where it now lies, not the new one that has taken its former
    // cell.
    EXPECT_TRUE(board.shows({"C", "_"}));
}

}  // namespace
}  // namespace pendrake
