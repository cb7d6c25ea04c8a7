/*
 * Takes the server's listener away under a running game, gives the game something to save, and
 * follows the notice and the sign until a listener on the same port lets the save through.
 */
#include "online_game.h"
#include "shell/services/game_utils.h"

namespace pendrake {
namespace {

TEST(ServerOutage, ASignStaysWhileTheServerIsOutOfReachAndGoesOnceItHasTakenEverything) {
    server::ServerFixture server;
    OnlineGame game(server, "fb");
    game.log_in();
    // Read before reset() destroys the listener; the game was given the server's URL when it was
    // constructed, so the new listener must take the same port.
    const int port = server.listener->port();
    server.listener.reset();
    game.game_data().utils->bonus_buy({.bonus_id = BonusId::broom, .amount = 1});
    game.wait(20s);
    EXPECT_THAT(game.text("txt"), testing::HasSubstr("cannot be reached"));
    game.wait(1min);
    EXPECT_FALSE(game.shows("StoreNotice")) << "the line goes";
    EXPECT_TRUE(game.shows("store_sign")) << "the sign stays";
    game.click("store_sign");
    EXPECT_THAT(game.text("txt"), testing::HasSubstr("cannot be reached"));

    server.listener.emplace(*server.scripts, port);
    // The game tries again at most 30 s later.
    for (int second = 0; second <= 30 && game.shows("store_sign"); ++second) game.wait(1s);
    EXPECT_FALSE(game.shows("store_sign"));
    EXPECT_THAT(game.text("txt"), testing::HasSubstr("saved again"));
    EXPECT_EQ(server.record_of("1000")["bonuses"]["broom"], game.record()["bonuses"]["broom"]);
}

}  // namespace
}  // namespace pendrake
