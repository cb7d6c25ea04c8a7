#include "online_game.h"

namespace pendrake {
namespace {

/// The page tells of the payment just after the server has heard of it, and the server's confirmation follows.
TEST(OkPurchase, IsCreditedOnceWhenThePageTellsOfItBeforeThePoll) {
    server::ServerFixture server;
    OnlineGame game(server, "ok");
    game.log_in();
    game.click("user_money");
    game.click("item_buy1", 5s);
    EXPECT_THAT(game.text("detail_txt"), testing::StartsWith("OK "));
    game.click("sandbox_buy", 1s);
    EXPECT_EQ(game.record()["money"], 1150);
    EXPECT_FALSE(game.record().contains("purchase_item"));
    game.wait(1min);
    EXPECT_EQ(game.record()["money"], 1150);
    EXPECT_EQ(server.record_of("1000")["money"], 1150);
}

/// A payment that the game has not heard of, made before the purchase began or while its box is open, is credited for
/// its own item, and the purchase waits for its own payment. None counts twice, not even in a game started again.
TEST(OkPurchase, CreditsEachConfirmedPaymentOnceForTheItemThatItNames) {
    const struct {
        const char* paid_item;
        bool before_the_box_opens;
        int coins;
    } leftovers[] = {
        {"pendrake_money_1", false, 750},
        {"pendrake_money_1", true, 750},
        {"pendrake_money_5", true, 45000},
    };
    for (const auto& [paid_item, before_the_box_opens, coins] : leftovers) {
        SCOPED_TRACE(fmt::format("{} {}", paid_item, before_the_box_opens ? "before" : "during"));
        server::ServerFixture server;
        OnlineGame game(server, "ok");
        game.log_in();
        if (before_the_box_opens) server.tell_of_ok_payment("1000", paid_item, "earlier");
        game.click("user_money");
        game.click("item_buy5", 5s);
        if (!before_the_box_opens) server.tell_of_ok_payment("1000", paid_item, "other");
        game.wait(6s);
        EXPECT_EQ(game.record()["money"], 400 + coins);
        EXPECT_TRUE(game.shows("sandbox_buy"));

        game.click("sandbox_buy", 5s);
        EXPECT_EQ(game.record()["money"], 400 + coins + 45000);
        game.wait(1min);
        EXPECT_EQ(game.record()["money"], 400 + coins + 45000);

        game.log_in();
        game.click("user_money");
        game.click("item_buy1", 5s);
        game.wait(1min);
        EXPECT_EQ(game.record()["money"], 400 + coins + 45000);
        EXPECT_EQ(server.record_of("1000")["money"], 400 + coins + 45000);
    }
}

}  // namespace
}  // namespace pendrake
