#include "online_game.h"

namespace pendrake {
namespace {

TEST(OkPurchase, IsCreditedOnceWhenThePollConfirmsItBeforeThePage) {
    server::ServerFixture server;
    OnlineGame game(server, "ok");
    game.log_in();
    game.click("user_money");
    game.click("item_buy1", 5s);
    EXPECT_EQ(game.record()["money"], 400);

    server.post("ok_payment.php", "1000", {{"item_id", "pendrake_money_1"}, {"payment_id", "early"}});
    game.wait(2s);
    EXPECT_EQ(game.record()["money"], 1150);
    EXPECT_EQ(server.record_of("1000")["money"], 1150);
    game.click("sandbox_buy", 5s);
    EXPECT_EQ(game.record()["money"], 1150);
}

}  // namespace
}  // namespace pendrake
