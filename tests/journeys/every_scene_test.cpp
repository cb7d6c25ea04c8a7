/*
 * Opens the game's screens in four languages and checks that their texts are legible. The fixture
 * changes settings before the game starts, and each check first looks for a part that belongs to
 * the intended screen, so a wrong screen cannot pass unnoticed.
 */
#include "shell/services/game_utils.h"
#include "support/driven_game.h"
#include "support/legibility.h"

namespace pendrake {
namespace {

struct EveryScene : testing::TestWithParam<const char*>, DrivenGame {
    EveryScene() {
        set("init_user_data.lang", GetParam());
        // With no English to fall back on, a missing phrase shows as its key.
        set("langs", {GetParam()});
        set("init_user_data.money", 999'999);
        set_levels_passed(108, 1);
    }

    /// `part` proves that the screen is the one meant.
    void expect_legible_screen(const std::string& part) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(shows(part));
        expect_legible_texts(session->stage.root());
    }
};

TEST_P(EveryScene, TheMapIsLegibleWithLocksAnOfferAndAnyLives) {
    set("time_limited_offer.time_average", 0.01);
    start();
    wait(3s);
    expect_legible_screen("full_txt");
    EXPECT_TRUE(shows("time_limited_offer") && shows("LevelLock"));

    quit();
    // Forgetting the saved record makes the next start build the player from the changed initial
    // settings.
    store.document.reset();
    set("init_user_data.hearts_info.hearts", 0);
    set("init_user_data.presents_shown.100", false);
    start();
    wait(3s);
    expect_legible_screen("time_panel");

    game_data().utils->update_unexpected_present({Present::Id::unlimit, 24}, 100);
    start();
    // Proves that lives are unlimited now, since the panel looked for is the same as with no
    // lives.
    ASSERT_TRUE(game_data().user_data.hearts_info().unlimited());
    expect_legible_screen("time_panel");
}

TEST_P(EveryScene, TheSquareTheRoomsAndTheLevelScreenAreLegible) {
    start();
    show_scene({{"scene_id", "BUILDMAP"}});
    expect_legible_screen("button_back");

    // A boss, a level against the clock, one with three targets, and all the rooms.
    std::vector<int> level_ids{249, 18, 80};
    for (int id = 0; id < std::ssize(game_data().levels); ++id) {
        if (game_data().levels[id]->is_hidden()) level_ids.push_back(id);
    }
    for (const int id : level_ids) {
        SCOPED_TRACE(id);
        // Hidden levels are the rooms. They are checked without pressing a play button first, and
        // a different part proves their screen.
        const bool room = game_data().levels[id]->is_hidden();
        start();
        show_scene({{"scene_id", room ? "HIDDEN" : "GAMEPLAY"}, {"level_id", id}});
        wait(4s);
        if (!room) {
            expect_legible_screen("button_play");
            click("button_play", 3s);
        }
        expect_legible_screen(room ? "button_hint" : "amount_txt");
    }
}

// Every test above runs once for each language, eight runs in all.
INSTANTIATE_TEST_SUITE_P(In, EveryScene, testing::Values("en", "ru", "fr", "de"));

}  // namespace
}  // namespace pendrake
