/*
 * Runs two game processes one after the other on the same data folder. The first is gone as soon
 * as a purchase shows as complete, and the second must find the coins in what was stored.
 */
#include "support/doomed_process.h"
#include "support/driven_game.h"

namespace pendrake {
namespace {

TEST(SuddenDeath, APurchaseIsKeptFromTheMomentItsResultShows) {
    const TempDir data_dir;
    const std::vector<std::string> arguments{
        "--data-dir", data_dir.path(),
        "--set",      "init_user_data.money=5",
        "--set",      R"(init_user_data.levels_passed=[{"level_id":0,"stars":1}])"};
    {
        DoomedProcess game(arguments);
        for (const char* step :
             {"wait 3000", "click user_money", "wait 500", "click item_buy2", "wait 500", "click sandbox_buy"})
            ASSERT_EQ(game.run(step)["ok"], true) << step;
        for (int frames = 0; game.run("state")["window"] != "purchase_complete"; ++frames) {
            ASSERT_LT(frames, 100);
            game.run("wait 16");
        }
    }
    DoomedProcess game(arguments);
    game.run("wait 100");
    // The 5 coins of the initial data and the 3000 that were bought.
    EXPECT_EQ(game.run("state")["user_data"]["money"], 3005);
}

}  // namespace
}  // namespace pendrake
