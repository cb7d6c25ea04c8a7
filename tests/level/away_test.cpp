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

}  // namespace
}  // namespace pendrake
