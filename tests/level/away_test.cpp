#include "level/level_fixture.h"

namespace pendrake {
namespace {

using AwayTest = LevelFixture;

TEST_F(AwayTest, ALevelStandsStillUnderThePauseSignWhichTakesEveryClick) {
    open({.moves = 0, .time = 60});
    match_left(100ms);
    run("leave");
    const Json before = level();
    ASSERT_EQ(before["quiet"], false);
    wait(10s);
    click("button_menu");
    wait(10s);
    EXPECT_EQ(level(), before);
    EXPECT_EQ(window(), "");
    EXPECT_TRUE(session->audio.held());

    run("back");
    EXPECT_FALSE(session->audio.held());
    click("button_menu", 0ms);
    EXPECT_EQ(window(), "") << "the sign lingers, and takes the click that brought the window back";
    wait(2s);
    EXPECT_LT(level()["time"], before["time"]);
    EXPECT_EQ(level()["quiet"], true);
    click("button_menu");
    EXPECT_EQ(window(), "level_menu");
}

/// The player turns away with a booster or a gem in hand, and comes back with a click on the sign: the gesture was
/// dropped when they left, so neither that click nor the release that may follow does anything.
TEST_F(AwayTest, AGestureThatThePlayerTurnsAwayFromEndsWithNothingDone) {
    set("all_bonuses_show", true);
    open({});
    const auto cell = [this](int column, int row) { return *scene().playing_field().get_field_item_pt({column, row}); };
    const Point hammer = scene().clip().clip("button_hammer").to_stage();
    const int stock = game_data().user_data.bonuses(BonusId::hammer);
    const Json before = level();
    for (const auto& [from, to] : {std::pair{hammer, cell(3, 2)}, std::pair{cell(2, 1), cell(2, 0)}}) {
        session->stage.pointer_down(from);
        session->stage.pointer_move(mix(from, to, 0.2));
        run("leave");
        session->click(to);
        run("back");
        wait(1s);
        session->stage.pointer_up(to);
        wait(2s);
    }
    EXPECT_EQ(game_data().user_data.bonuses(BonusId::hammer), stock);
    EXPECT_EQ(level()["moves"], before["moves"]);
    EXPECT_EQ(level()["targets"], before["targets"]);
    EXPECT_TRUE(scene().clip().clip("button_hammer").part("icon").visible());
}

}  // namespace
}  // namespace pendrake
