/*
 * Tests the rules as plain functions on board states made from drawings, with no display or clock.
 * They cover matches and the special gems they earn, possible moves, boards that a reshuffle can
 * mend, falls, the reading of level codes and the dealing of gems. Random choices use a fixed
 * seed; where a result may vary, the test states what holds for each outcome.
 */
#include <gmock/gmock.h>

#include "drawing.h"
#include "engine/random.h"
#include "gems/rules/codes.h"
#include "gems/rules/gem_dealer.h"
#include "gems/rules/gravity.h"
#include "gems/rules/stuck.h"
#include "gems/rules/swaps.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(Shapes, EarnTheSpecialGemOfTheirClass) {
    using enum BonusType;
    // Two lines of three earn a corner when the cell they share ends at least one of them. A plus,
    // whose lines cross in the middle of both, earns nothing, and neither do two separate lines of
    // three. Six in a row count as a line of five.
    const struct {
        Drawing drawing;
        std::optional<BonusType> earned;
    } cases[] = {
        {{". . a", ". . a", "a a a"}, corner},
        {{"a . .", "a . .", "a a a"}, corner},
        {{"a a a", "a . .", "a . ."}, corner},
        {{"a a a", ". . a", ". . a"}, corner},
        {{". . a", "a a a", ". . a"}, corner},
        {{"a . .", "a a a", "a . ."}, corner},
        {{"a a a", ". a .", ". a ."}, corner},
        {{". a .", ". a .", "a a a"}, corner},
        {{"a", "a", "a", "a", "a"}, line_of_five},
        {{"a a a a a"}, line_of_five},
        {{"a", "a", "a", "a"}, line_of_four},
        {{"a a a a"}, line_of_four},
        {{"a a a a a a"}, line_of_five},
        {{"a a a"}, std::nullopt},
        {{". a .", "a a a", ". a ."}, std::nullopt},
        {{"a a a b b b"}, std::nullopt},
    };
    Random random(1);
    for (const auto& [drawing, earned] : cases) {
        const BoardState board = draw_state(drawing);
        // No swapped cells are given, as only the type of the gem matters here.
        const auto bonus = create_bonus(find_matches(board, board.positions()), {}, random);
        EXPECT_EQ(bonus ? std::optional(bonus->bonus_type) : std::nullopt, earned) << testing::PrintToString(drawing);
    }
}

TEST(Shapes, TheLastSwappedCellOfTheGreatestShapeGetsTheSpecialGem) {
    const BoardState board = draw_state({"a . . .", "a . . .", "a a a a"});
    const MatchedCells matched = find_matches(board, board.positions());
    Random random(1);
    // The corner is made of column 0 and the first three cells of row 2. {3, 2} comes last in the
    // list but lies outside it, so {1, 2} is chosen.
    EXPECT_EQ(create_bonus(matched, std::array{Pos{0, 0}, Pos{1, 2}, Pos{3, 2}}, random)->pos, (Pos{1, 2}));
    // No swapped cell lies in the corner, so the place is drawn at random; 30 tries make a stray
    // pick of {3, 2} likely to show.
    for (int i = 0; i < 30; ++i) EXPECT_NE(create_bonus(matched, std::array{Pos{3, 2}}, random)->pos, (Pos{3, 2}));
}

TEST(Matches, NeedThreeFreeGemsOfOneTypeAndId) {
    const std::pair<const char*, bool> cases[] = {
        {"a a a", true},     {"M1 M1 M1", true},  {"a M1 a", false},  {"Q1 Q1 Q1", false}, {"P1 P1 P1", false},
        {"a a/B1 a", true},  {"a a/E1 a", true},  {"a a/k1 a", true}, {"a a/A1 a", false}, {"a a/C1 a", false},
        {"a a/D1 a", false}, {"a a/F1 a", false}, {"a # a a", false},
    };
    for (const auto& [row, matches] : cases) {
        // The search starts from the first cell alone and must find the rest of the line by
        // itself.
        EXPECT_EQ(!find_matches(draw_state({row}), std::array{Pos{}}).positions().empty(), matches) << row;
    }
    BoardState board = draw_state({"a a a"});
    // All three gems are equal, but one that is still falling may not complete a line.
    board.at({2, 0})->gem->motion = Motion::falling;
    EXPECT_THAT(find_matches(board, std::array{Pos{}}).positions(), IsEmpty());
}

TEST(Moves, MakeALineOrSetOffASpecialGem) {
    const auto moves_on = [](const Drawing& drawing) { return find_moves(draw_state(drawing)); };
    EXPECT_THAT(moves_on({"a a . a"}), ElementsAre(Swap{{2, 0}, {3, 0}}));
    EXPECT_THAT(moves_on({". a .", "a . a"}), ElementsAre(Swap{{1, 0}, {1, 1}}));
    EXPECT_THAT(moves_on({"a a C a"}), ElementsAre(Swap{{3, 0}, {2, 0}}));
    // The special gem can change places with B1 but not with the crated gem, which leaves one
    // move.
    EXPECT_THAT(moves_on({"B1 Q1 ./A1"}), ElementsAre(Swap{{0, 0}, {1, 0}}));
    // The a that would complete the line is held by a net, so it cannot be swapped in.
    EXPECT_THAT(moves_on({"a a . a/B1", "b . b ."}), IsEmpty());

    Random random(1);
    EXPECT_EQ(get_hint_pair(draw_state({". . . .", "a . a a"}), random), (Swap{{0, 1}, {1, 1}}));
    EXPECT_EQ(get_hint_pair(draw_state({"a a . a/B1"}), random), std::nullopt);
}

TEST(Moves, ABoardWithoutOneIsMendedOnlyByGemsThatCanBeLaidOutIntoOne) {
    struct Case {
        const char* name;
        Drawing board;
        // Whether the gems present, in their present kinds, can be laid out so that a move exists.
        bool as_dealt;
        // The same question when the kinds may be changed too, so that only the shape of the board
        // and what is held in place count.
        bool any_kind;
    };
    const Case cases[] = {
        {"a move already", {"a b a a"}, true, true},
        {"two of a kind are too few", {"a b a c"}, false, true},
        {"a row of three has no swap that makes it", {"a a b"}, false, false},
        {"a square of two by two", {"a a", "a b"}, false, false},
        {"one cell", {"a"}, false, false},
        {"a crate holds the gem in the middle", {"a a b/A1 a"}, false, false},
        {"a net holds it in place, but it matches", {"a b a/B1 a"}, true, true},
        {"a marked gem is not reshuffled", {"M1 b M1 M1"}, true, true},
        {"nor one that matches no other", {"a . a a"}, true, true},
        {"a passive gem can be swapped aside", {"a a P1 a"}, true, true},
        {"but not one that a crate holds", {"a a P1/A1 a"}, false, false},
        {"a special gem's swap needs no layout", {"Q1 . ."}, true, true},
        {"the columns count too", {"a b", "b a", "a b", "b c"}, true, true},
    };
    // "a b a c" has too few a's as dealt but room for a move with other kinds. "a a b" fails both
    // ways, because a line of three needs a fourth cell to bring the last gem from. "a b a/B1 a"
    // passes: exchanging the first two gives b a a a, and the netted gem stays put.
    for (const auto& [name, board, as_dealt, any_kind] : cases) {
        EXPECT_EQ(check_mendable(draw_state(board), Deal::as_dealt), as_dealt) << name;
        EXPECT_EQ(check_mendable(draw_state(board), Deal::any_kind), any_kind) << name;
    }
}

TEST(Gravity, WaitsForASourceThatIsUnderWayAndGoesRoundAFrozenOne) {
    BoardState board = draw_state({"a b c", ". _ ."});
    board.at({1, 0})->gem->motion = Motion::falling;
    // The cell below b is empty, but b is on its way, so a gem from the side must not take its
    // place yet.
    EXPECT_THAT(plan_falls(board), IsEmpty());
    board.at({1, 0})->freezed = true;
    // A frozen b will not come down, so the upper left neighbour is used.
    EXPECT_EQ(plan_falls(board).at(0).from, (Pos{0, 0}));
}

TEST(Codes, AreReadLeniently) {
    const std::pair<const char*, const char*> blocks[] = {{"A2", "A2"}, {"A", "-"},   {"A0", "-"}, {"A7", "A2"},
                                                          {"Cx", "-"},  {"D9", "D1"}, {"E", "E1"}, {"G1", "-"}};
    // Each code is read and written back: too high a digit is cut to the highest allowed, as A7 to
    // A2, and an unknown or incomplete code becomes "-". E stands on its own and comes back as E1.
    for (const auto& [code, meant] : blocks) EXPECT_EQ(block_code({.block = read_block(code)}), meant) << code;
    // The digit is not always the strength: E1 has strength 2.
    EXPECT_EQ(read_block("E1").strength, 2);
    EXPECT_EQ(read_tile("5"), 2);
    EXPECT_EQ(read_area("x"), 0);
    EXPECT_EQ(read_area("E"), std::nullopt);
    EXPECT_FALSE(read_item("Z1"));
}

struct Dealing : testing::Test {
    std::vector<int> deal(std::optional<BonusType> type, int count) {
        // A new dealer for each call takes up changes that a test has made to the level in
        // between.
        GemDealer dealer(level, level.fields[0], 0, random);
        std::vector<int> ids;
        while (count-- > 0) {
            const GemInfo info = dealer.get_gem_info({}, type);
            // 0 stands for a gem that is not special, which is what the dealer gives when no id
            // fits.
            ids.push_back(info.type == GemType::bonus ? info.id : 0);
        }
        return ids;
    }

    Level level = draw_level({"a"});
    Random random{1};
};

TEST_F(Dealing, ABagDealsEachIdOnceAndFallsBackOnLowerClasses) {
    level.possible_bonus = {1, 2, 3, 7};
    EXPECT_THAT(deal(BonusType::line_of_four, 3), UnorderedElementsAre(1, 2, 3));
    // A bag with a single id is filled again as soon as it is empty, so 7 comes twice.
    EXPECT_THAT(deal(BonusType::corner, 2), ElementsAre(7, 7));
    level.possible_bonus = {13};
    EXPECT_THAT(deal(BonusType::line_of_five, 1), ElementsAre(0));
}

TEST_F(Dealing, FirstGemsMakeNoLineAndEveryNthRefillIsACoin) {
    level = draw_level(Drawing(9, "_ _ _ _ _ _ _ _ _"));
    // Two equal neighbours are fixed in advance, so gems dealt before them must also avoid making
    // a line with them.
    level.fields[0].items[4][4] = level.fields[0].items[4][5] = "N1";
    level.possible_normal = {1, 2, 3};
    level.possible_mark = {1};
    GemDealer dealer(level, level.fields[0], 3, random);

    BoardState board(9, 9);
    board.for_each_position([&](Pos pos) { board.emplace(pos).gem = GemState{dealer.get_gem_info(pos)}; });
    EXPECT_THAT(find_matches(board, board.positions()).positions(), IsEmpty());
    // The dealer was given 3, so the third and sixth refills are coins; the gems dealt to
    // positions do not count.
    for (int refill = 1; refill <= 6; ++refill)
        EXPECT_EQ(dealer.get_gem_info({}).type == GemType::money, refill % 3 == 0);
}

TEST_F(Dealing, APositionWhereEveryKindMakesALineStillGetsAGem) {
    // Kind 1 makes a line to the left and kind 2 one to the right, so the dealer has to accept a
    // line rather than search on.
    level = draw_level({"a a _ b b"});
    level.possible_normal = {1, 2};
    EXPECT_THAT(GemDealer(level, level.fields[0], 0, random).get_gem_info({2, 0}).id, testing::AnyOf(1, 2));
}

}  // namespace
}  // namespace pendrake
