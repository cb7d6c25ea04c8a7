/*
 * Follows a level from the first falling gems through hints, reshuffles and field changes to the
 * show after a win and the teardown. The tests listen to events of the field, count the nodes in
 * its holders and compare them at chosen moments. Many waits come in pairs just short of and just
 * past a limit, so a change to a duration in the game shows up here.
 */
#include "board_fixture.h"

namespace pendrake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LevelFlow : testing::Test, TestBoard {};

TEST_F(LevelFlow, TheGemsOfAColumnQueueUpAndTheFieldAppearsWhenTheLastRests) {
    std::vector<Duration> appeared;
    // Storing the time of each event, not just a flag, also proves that the field appears once in
    // the two seconds.
    listeners.listen(field, FIELD_APPEARED, [&] { appeared.push_back(scheduler.now()); });
    field.start_level(std::make_shared<Level>(draw_level({"a", "b", "c", "d"})), 0);
    wait(2s);
    // The first pass, three gems' delay and a fall of one cell take 850 ms; the board looks every 200 ms.
    EXPECT_THAT(appeared, ElementsAre(1s));
    EXPECT_THAT(sounds, ElementsAre("level_start_fall"));
}

TEST_F(LevelFlow, AnOpeningAreaIsAnnouncedAndOutlined) {
    std::vector<std::string> events;
    listeners.listen(field, MAKE_QUAKE, [&] { events.push_back("quake"); });
    listeners.listen(field, UPDATE_FIELD_LOCATION, [&](const FieldLocation& location) {
        events.push_back((location.is_smooth ? "glide to " : "jump to ") +
                         std::to_string(location.unlocked_cells.size()));
    });
    const auto strips = [&] {
        // There is one strip for each outer cell side: 4 round a single cell, 6 round two cells
        // side by side.
        return std::ranges::count(field.clip()->clip("border_holder").children(), "FieldBorder", &Node::name);
    };
    start_level(draw_level({"a/k1 b/z1"}));
    EXPECT_EQ(strips(), 4);
    drop(BonusId::hammer, {0, 0});
    settle();
    EXPECT_EQ(strips(), 6);
    EXPECT_THAT(events, ElementsAre("jump to 1", "glide to 2", "quake"));
}

TEST_F(LevelFlow, AHurtMonsterBringsTheNextFieldWhileThereIsOne) {
    Level level = draw_level({"Q11 b/t1 c/A1"});
    level.fields.push_back(draw_field({"#", "#", "d"}));
    start_level(level);
    swap({0, 0}, {1, 0});
    // The swap has set off Q11, and 300 ms later its effects may still be running when the field
    // changes.
    wait(300ms);
    // The first call brings the second field; the second call finds no further one and must leave
    // the board as it is.
    for (int hurt = 0; hurt < 2; ++hurt) {
        field.monster_hurt();
        settle();
        EXPECT_TRUE(shows({"#", "#", "d"}));
    }
    wait(500ms);
    EXPECT_EQ(count_in("gems_holder") + count_in("field_items_holder") + count_in("blocks_holder"), 2);
}

TEST_F(LevelFlow, AHintShowsOnceAfterSixStillSeconds) {
    start({"a a b a"});
    // The comma operator waits first and counts afterwards, so the spans of successive calls add
    // up.
    const auto shows_after = [&](Duration span) { return wait(span), count_in("hint_holder") == 1; };
    EXPECT_FALSE(shows_after(5s));
    click(at({0, 0}));
    EXPECT_FALSE(shows_after(5900ms));
    EXPECT_TRUE(shows_after(200ms));
    field.game_pause();
    EXPECT_FALSE(shows_after(7s));
    field.game_resume();
    // Six seconds count anew from the resume: the hint is up after 9.4 s, gone after 9.6 s and has
    // not returned after 13.6 s.
    EXPECT_TRUE(shows_after(9400ms));
    EXPECT_FALSE(shows_after(200ms));
    EXPECT_FALSE(shows_after(4s));
}

TEST_F(LevelFlow, ABoardWithoutAMoveIsReshuffledUntilItHasOne) {
    start_level(draw_level({"a b a c/B1 M1 b a d", "e f g h/B1 P1 i a e"}));
    ASSERT_THAT(field.valid_swaps(), IsEmpty());
    wait(3s);
    EXPECT_EQ(times_heard("paid_bonus3"), 1);
    EXPECT_FALSE(field.check_no_activity());
    // One reshuffle may leave a board without a move, so it gets up to 100 further seconds to find
    // one.
    for (int beat = 0; beat < 100 && field.valid_swaps().empty(); ++beat) wait(1s);
    EXPECT_THAT(field.valid_swaps(), testing::Not(IsEmpty()));
    // The netted c (id 3) and the mark must still be in their cells, since a reshuffle moves
    // neither.
    EXPECT_EQ(field.state().at({3, 0})->gem->id, 3);
    EXPECT_TRUE(field.state().at({4, 0})->holds(GemType::mark));
}

TEST_F(LevelFlow, ABoardThatNoReshuffleCanMendSaysSoOnceMovesAreAllowed) {
    int told = 0;
    listeners.listen(field, BOARD_STUCK, [&] { ++told; });
    // Even with the netted c there are only two gems of each kind, so no layout can make a line.
    start_level(draw_level({"a b a c/B1 M1 b c d"}));
    field.block_moves();
    wait(7s);
    EXPECT_EQ(told, 0);
    field.unblock_moves();
    wait(3s);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(times_heard("paid_bonus3"), 0) << "no reshuffle in vain";
}

TEST_F(LevelFlow, TheBoardIsNotQuietBeforeAMoveHasPlayedOut) {
    start({"b . . .", "a . . .", "a . . .", "c a . .", "b . . .", "b . Q16 ."});
    for (const Swap move : {Swap{{1, 3}, {0, 3}}, Swap{{2, 5}, {3, 5}}}) {
        swap(move.from, move.to);
        while (!field.check_no_activity()) wait(1ms);
        scores.clear();
        wait(5s);
        EXPECT_THAT(scores, IsEmpty());
    }
}

TEST_F(LevelFlow, TheShowAfterAWinMakesAndFiresSpecialGems) {
    int calls = 0;
    start({"a b"});
    field.apply_post_level_candies([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a level without special gems has no show";
    EXPECT_THAT(sounds, IsEmpty());

    // Six rows of six cells, with 2 as the only special gem that can be made.
    start(Drawing(6, ". . . . . ."), {2});
    field.apply_post_level_candies([&] { ++calls; });
    wait(1690ms);
    EXPECT_EQ(calls, 1);
    wait(5s);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(times_heard("paid_bonus5"), 5);
    EXPECT_EQ(times_heard("bonus_use2"), 5);
    EXPECT_FALSE(field.takes_moves());
}

TEST_F(LevelFlow, NothingOfALevelOutlivesIt) {
    start({"Q7 . Q13 B1 ./t1", "Q16 Q3 . . _/D1", ". . . . ."}, {1});
    swap({0, 0}, {0, 1});
    field.apply_candies();
    // Both callbacks fail the test if called, so destroy_field() has to drop the pending ones as
    // well as the nodes.
    field.apply_post_level_candies([] { FAIL(); });
    field.wait_for_quiet([] { FAIL(); });
    wait(700ms);
    field.destroy_field();
    for (const NodePtr& layer : field.clip()->children()) EXPECT_EQ(count_in(layer->name()), 0) << layer->name();

    scores.clear();
    start({"a b c", "d e f"});
    // Ten seconds give a leftover timer of the old level the chance to disturb the new board.
    wait(10s);
    EXPECT_TRUE(shows({"a b c", "d e f"}));
    EXPECT_THAT(scores, IsEmpty());
    EXPECT_THAT(sounds, IsEmpty());
}

}  // namespace
}  // namespace pendrake
