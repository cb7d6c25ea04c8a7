/*
 * Checks the boosters on the real board: when one is paid for, what it does to the gems, and when
 * the board may call itself quiet again. A StockedBoard gives the player a known stock, so that
 * spending can be read as a difference. Most tests draw a small board, drop a booster on a cell,
 * settle and compare with a second drawing. The order matters, as payment and the cursor's end are
 * also checked before the board has settled.
 */
#include "board_fixture.h"

#include "engine/display/sprite.h"

namespace pendrake {
namespace {

constexpr int STOCK = 5;

struct StockedBoard : TestBoard {
    StockedBoard() {
        for (const BonusId booster : BOOSTERS) game_data.user_data.set_bonuses(booster, STOCK);
    }

    // Counts from the stock set in the constructor, so a test may use up to five of a kind.
    int spent(BonusId booster) const { return STOCK - game_data.user_data.bonuses(booster); }
};

TEST(Boosters, ADraggedOneIsPaidExactlyWhenItApplies) {
    using enum BonusId;
    const struct {
        BonusId booster;
        const char* before;
        const char* after;
        bool paid;
    } cases[] = {
        {hammer, "a b/A1", "+ b/A1", true},
        {hammer, "a/A2 b", "a/A1 b", true},
        {hammer, "a/B1 b", "a/B1 b", false},
        {hammer, "_/D1 b", "_/D1 b", false},
        {broom, "a/E1 b", "a/B1 b", true},
        {broom, "a/B1 b", "a b", true},
        {broom, "a/A1 b", "a/A1 b", false},
        {broom, "a b", "a b", false},
        {color, "a b M1 a/A1 c a", "+ b + a c +", true},
    };
    for (const auto& [booster, before, after, paid] : cases) {
        SCOPED_TRACE(before);
        StockedBoard board;
        board.start({before});
        board.drop(booster, {0, 0});
        // Checked before any time passes: the price is taken at the drop itself. As a number, true
        // is 1 and false is 0.
        EXPECT_EQ(board.spent(booster), paid);
        EXPECT_EQ(board.cursor_ends.empty(), paid) << "a drop that applies ends with its clip, any other at once";
        board.settle();
        EXPECT_TRUE(board.shows({after}));
        // Whether it applied or not, a drop ends its cursor exactly once.
        ASSERT_EQ(board.cursor_ends.size(), 1);
        EXPECT_EQ(board.cursor_ends[0].success, paid);
    }
}

TEST(Boosters, ADragThatIsCutShortCostsNothingAndBringsTheIconBack) {
    // The pointer is let go away from the cells, the game pauses, or the field is destroyed, each
    // while the hammer is being carried.
    const std::function<void(TestBoard&)> endings[] = {
        [](TestBoard& board) {
            board.stage.pointer_up({900, 700});
        },
        [](TestBoard& board) { board.field.game_pause(); },
        [](TestBoard& board) { board.field.destroy_field(); },
    };
    for (const auto& end : endings) {
        StockedBoard board;
        board.start({"a b"});
        // Kept from before the ending, so that the late release need not ask the field for it.
        const Point cell = board.at({0, 0});
        board.carry(BonusId::hammer, cell);
        end(board);
        // Comes after the drag is already over and must neither hit the cell nor end the cursor a
        // second time.
        board.stage.pointer_up(cell);
        // Waits a fixed time, because settle() relies on a field that is still running.
        board.wait(1s);
        ASSERT_EQ(board.cursor_ends.size(), 1);
        EXPECT_FALSE(board.cursor_ends[0].success);
        EXPECT_EQ(board.spent(BonusId::hammer), 0);
        EXPECT_TRUE(board.scores.empty());
    }
}

TEST(Boosters, OnASmallBoardTheCellUnderThePointerIsHit) {
    StockedBoard board;
    board.start({"a b"});
    board.field.clip()->set_scale(0.5);
    // Asked for after scaling, then moved 10 to the left of the second gem's centre: still the
    // second cell, which is what must be hit.
    const Point inside_the_second = board.at({1, 0}) - Point{10, 0};
    board.carry(BonusId::hammer, inside_the_second);
    board.stage.pointer_up(inside_the_second);
    board.settle();
    EXPECT_TRUE(board.shows({"a +"}));
}

TEST(Boosters, ASecondDropWhileTheFirstStillSwingsHitsToo) {
    StockedBoard board;
    board.start({"a b c"});
    board.drop(BonusId::hammer, {0, 0});
    // Too short for the first hammer to have finished. Each of the two drops must hit its own cell
    // and be paid.
    board.wait(100ms);
    board.drop(BonusId::hammer, {2, 0});
    board.settle();
    EXPECT_TRUE(board.shows({"+ b +"}));
    EXPECT_EQ(board.spent(BonusId::hammer), 2);
}

/// Whether a picture of the art is among what the board draws now.
bool draws(const TestBoard& board, std::string_view picture) {
    // A picture is recognised by the key of its first graphic, which is looked for among the
    // strokes of a fresh draw of the field. Nothing is turned into pixels.
    const std::uint64_t key = test_bundle().make_picture(picture)->artwork()->graphics.at(0)->key();
    DrawList list;
    board.field.clip()->draw(list, {});
    return std::ranges::any_of(list.strokes, [key](const Stroke& stroke) { return stroke.graphic->key() == key; });
}

TEST(Boosters, ACrateThatOneBreaksIsNotSeenWholeOnceItsFlashIsGone) {
    for (const BonusId booster : {BonusId::hammer, BonusId::color}) {
        SCOPED_TRACE(BONUS_IDS[booster]);
        StockedBoard board;
        board.start({"a/A1 b"});
        // Shows that the helper does find the crate while it stands; without this, the checks
        // below could pass for a wrong name.
        ASSERT_TRUE(draws(board, "gems/box1"));
        board.drop(booster, {0, 0});
        while (board.cursor_ends.empty()) board.wait_frames(1);
        // Looks at each of 40 frames, about two thirds of a second, so that even a single frame
        // with the old picture fails.
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_FALSE(draws(board, "gems/box1")) << frame << " frames after the cursor went";
            board.wait_frames(1);
        }
        board.settle();
        EXPECT_TRUE(board.shows({"a b"}));
    }
}

TEST(Boosters, TheBoardIsNotQuietUntilAGemThatWasFreedHasMatched) {
    StockedBoard board;
    board.start({"a/A1 a a"});
    board.drop(BonusId::hammer, {0, 0});
    // The hammer only breaks the crate, but the gem below then completes three in a row. settle()
    // must not return between the two.
    board.settle();
    EXPECT_TRUE(board.shows({"+ + +"}));
}

TEST(Boosters, CandiesTurnOnlyFreeNormalGemsAndScoreNothing) {
    TestBoard board;
    // With 4 as the only possible bonus, the outcome is certain: the free a and c turn into Q4,
    // while the blocked b, M1 and C stay.
    board.start({"a b/B1 M1 c C"}, {4});
    board.field.apply_candies();
    board.settle();
    EXPECT_TRUE(board.shows({"Q4 b/B1 M1 Q4 C"}));
    EXPECT_TRUE(board.scores.empty());
}

TEST(Boosters, TheBoardIsNotQuietWhileAReshuffleWouldBeRefused) {
    TestBoard board;
    board.start({"M1 M2"});
    board.field.apply_reshuffle();
    while (!board.field.check_no_activity()) board.wait(1ms);
    // The wait above goes in steps of 1 ms, so this comes right after the board first calls itself
    // quiet. The second sound proves that it was accepted.
    board.field.apply_reshuffle();
    EXPECT_EQ(board.times_heard("paid_bonus3"), 2);
}

}  // namespace
}  // namespace pendrake
