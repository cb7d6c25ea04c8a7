/*
 * Sets up a real playing field for the board tests and works it as a player would. Drawings become
 * levels, the pointer helpers send presses to the stage, and settle() runs the clock until the
 * board rests. Listeners on the field's events fill the public records that the tests read. A test
 * normally starts a level first, then acts, settles and compares the board with a drawing.
 */
#include "board_fixture.h"

#include "engine/strings.h"

namespace pendrake {

void FakePanels::move_gem(const CollectedGem& item) {
    // The check comes before the count goes down, so amount never falls below zero; gems that are
    // not wanted are still recorded.
    if (check_target_gem(item.gem)) --amount;
    collected.push_back(item.gem);
}

BoosterInfo FakePanels::get_booster_info(BonusId booster) const {
    // Buttons stand 90 apart in one row: value 0 at x 350, value 1 at 440.
    return {{350.0 + 90 * static_cast<int>(booster), 725}, 72};
}

TestBoard::TestBoard(std::uint64_t seed) : ServicesFixture({}, seed) {
    stage.root().add(field.clip(), {230, 80});
    stage.root().add(tutorial_holder);
    stage.root().add(hand_holder);
    listeners.listen(field, SOUND_EVENT, [this](const SoundObj& sound) { sounds.push_back(sound.sound_name); });
    listeners.listen(field, UPDATE_SCORE, [this](const ScoreParams& params) { scores.push_back(params.score); });
    listeners.listen(field, UNSET_CURSOR, [this](const CursorEnd& end) { cursor_ends.push_back(end); });
    listeners.listen(field, UPDATE_MOVES, [this] { ++moves; });
    listeners.listen(field, MOVE_GEM_MONEY, [this] { ++coins; });
}

void TestBoard::start_level(Level level, int level_id) {
    field.start_level(std::make_shared<Level>(std::move(level)), level_id);
    settle();
    // Drops the sounds made while the level started, so that times_heard() counts from here. The
    // other records are kept.
    sounds.clear();
}

void TestBoard::start(const Drawing& drawing, std::vector<int> possible_bonus) {
    Level level = with_spare_move(draw_level(drawing));
    level.possible_bonus = std::move(possible_bonus);
    start_level(std::move(level));
}

Level TestBoard::with_spare_move(Level level) {
    Field& field = level.fields.front();
    // Leaves three columns without cells between the drawing and the island. A drawing 3 wide gets
    // its island in columns 6 to 9, in the second of two new rows.
    const std::size_t left = field.cells.front().size() + 3;
    for (CodeMatrix* layer : {&field.cells, &field.items}) {
        layer->resize(layer->size() + 2);
        for (auto& row : *layer) row.resize(left + 4, "-");
    }
    std::ranges::fill_n(field.cells.back().begin() + left, 4, "0");
    // Swapping the last two puts three M77 side by side. The move stays available as long as
    // nobody plays it.
    std::ranges::copy(std::array{"M77", "M77", "M88", "M77"}, field.items.back().begin() + left);
    return level;
}

void TestBoard::drag(Point from, Point to) {
    stage.pointer_down(from);
    // The release is the first event at the far end; the move before it covers only three tenths
    // of the way.
    stage.pointer_move(mix(from, to, 0.3));
    stage.pointer_up(to);
}

void TestBoard::carry(BonusId booster, Point to) {
    const Point button = panels.get_booster_info(booster).pt;
    // The press comes before the field takes the cursor. The pointer stays down, so the caller has
    // to release it.
    stage.pointer_down(button);
    field.set_cursor(booster, button);
    stage.pointer_move(to);
}

void TestBoard::drop(BonusId booster, Pos pos) {
    carry(booster, at(pos));
    stage.pointer_up(at(pos));
}

void TestBoard::settle() {
    while (!field.check_no_activity() && !field.broken_invariant()) wait(50ms);
    // The wait above also ends when an invariant breaks, so a broken board fails here with the
    // field's own message instead of keeping the test waiting.
    EXPECT_EQ(field.broken_invariant().value_or(""), "");
}

void TestBoard::play(Pos from, Pos to) {
    swap(from, to);
    settle();
    // The second settle() covers whatever starts during this pause, after the board had already
    // been quiet once.
    wait(700ms);
    settle();
}

testing::AssertionResult TestBoard::shows(const Drawing& expected) const {
    // Only as much of the board as the expected drawing covers is redrawn, so the spare island
    // never shows in a comparison.
    const Drawing actual = redraw(field.state(), expected);
    if (actual == tidy(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the board shows\n" << join(actual, "\n");
}

std::size_t TestBoard::count_in(std::string_view layer) const { return field.clip()->clip(layer).children().size(); }

int TestBoard::times_heard(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }

}  // namespace pendrake
