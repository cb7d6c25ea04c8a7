/*
 * Opens levels on both sides of the tune boundaries and looks for the expected tune among the
 * sounds.
 */
#include "support/driven_game.h"

namespace pendrake {
namespace {

using testing::Contains;

struct LevelMusic : testing::Test, DrivenGame {};

TEST_F(LevelMusic, EachTwentyLevelsHaveATuneAndTheLastPlaysToTheEnd) {
    start();
    // Ids count from 0: 79 / 20 = 3 gives music4, while 240 stays at music5.
    const std::pair<int, const char*> tunes[] = {{0, "music1"},  {19, "music1"}, {21, "music2"},
                                                 {79, "music4"}, {80, "music5"}, {240, "music5"}};
    for (const auto& [level_id, tune] : tunes) {
        state();
        show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", level_id}});
        wait(2s);
        EXPECT_THAT(state()["sounds"].get<std::vector<std::string>>(), Contains(tune)) << level_id;
    }
}

}  // namespace
}  // namespace pendrake
