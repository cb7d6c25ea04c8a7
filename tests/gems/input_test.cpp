/*
 * Drives the board with presses, drags and clicks, and checks what they do to selection, swaps and
 * sounds. The tests share one starting drawing, in which exchanging {3, 0} and {2, 0} lines up
 * three a's while exchanging {0, 0} and {0, 1} makes no line. Time passes only where a test lets
 * it, so a swap or fall can be caught halfway.
 */
#include "board_fixture.h"

namespace pendrake {
namespace {

struct Input : testing::Test, TestBoard {
    Input() { start({"a a b a", "c d e #", "f g/B1 h i"}); }

    // Half a cell of 70 is added so that the result compares with at(), which lies in the middle
    // of a cell.
    Point drawn_at(Point point) const { return stage.node_at(point)->to_stage() + Point{35, 35}; }
    bool has_selection() const { return field.clip()->find("GemSelection") != nullptr; }
};

TEST_F(Input, TwoPressesOnNeighboursSwap) {
    click(at({0, 1}));
    click(at({2, 0}));
    EXPECT_EQ(times_heard("gem_click"), 2);
    click(at({3, 0}));
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(has_selection());
}

TEST_F(Input, ARefusedSwapCostsNothingAndTakesFourTenthsOfASecond) {
    swap({0, 0}, {0, 1});
    wait(390ms);
    EXPECT_TRUE(shows({"a a b a", "c d e #"}));
    EXPECT_FALSE(field.check_no_activity());
    wait(110ms);
    EXPECT_TRUE(field.check_no_activity());
    EXPECT_EQ(times_heard("bad_move"), 1);
    EXPECT_EQ(moves, 0);
}

TEST_F(Input, AGemFollowsAShortDragAlongOneAxisAndGoesBackWhereverThatEnds) {
    const Point home = at({2, 1});
    const std::function<void()> endings[] = {
        [&] {
            stage.pointer_up(home + Point{10, 30});
        },
        [&] {
            stage.pointer_move(home + Point{40, 0});
        },
        [&] { field.game_pause(); },
    };
    for (const auto& end : endings) {
        stage.pointer_down(home);
        // The longer axis wins and the shorter one is dropped: {10, 30} moves the gem by {0, 30}.
        stage.pointer_move(home + Point{10, 30});
        EXPECT_EQ(drawn_at(home), (home + Point{0, 30}));
        end();
        EXPECT_EQ(drawn_at(home), home);
        // Two of the endings leave the pointer down, so it is released before the next round
        // presses again.
        stage.pointer_up(home);
    }

    stage.pointer_down(at({0, 2}));
    stage.pointer_move(at({0, 2}) + Point{30, 0});
    stage.pointer_up({1000, 220});
    EXPECT_EQ(drawn_at(at({0, 2})), at({0, 2})) << "towards a net, and let go of beside the board";
}

TEST_F(Input, NothingIsSelectedUnderABlockOrWhileMovesAreBlocked) {
    click(at({1, 2}));
    field.block_moves();
    swap({3, 0}, {2, 0});
    EXPECT_FALSE(has_selection());
    EXPECT_FALSE(field.takes_moves());
    EXPECT_EQ(moves, 0);
}

TEST_F(Input, ASelectedGemThatIsRemovedFallsOrIsShuffledIsNoLongerSelected) {
    const std::function<void()> upsets[] = {
        [&] {
            drop(BonusId::hammer, {0, 1});
        },
        [&] {
            drop(BonusId::hammer, {0, 2});
        },
        [&] { field.apply_reshuffle(); },
    };
    for (const auto& upset : upsets) {
        click(at({0, 1}));
        ASSERT_TRUE(has_selection());
        upset();
        settle();
        EXPECT_FALSE(has_selection());
    }
}

TEST_F(Input, ACellThatWaitedOnARefusedSwapIsFilledAfterwards) {
    swap({3, 0}, {2, 0});
    settle();
    drop(BonusId::hammer, {0, 2});
    wait(450ms);
    // The swap holds the gem right above the emptied {0, 2}, so the fall has to be planned again
    // once the swap is undone.
    swap({0, 1}, {1, 1});
    EXPECT_EQ(times_heard("bad_move"), 1);
    settle();
    EXPECT_TRUE(field.state().at({0, 2})->gem);
}

}  // namespace
}  // namespace pendrake
