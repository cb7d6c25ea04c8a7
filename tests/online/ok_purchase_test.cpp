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

    server.tell_of_ok_payment("1000", "pendrake_money_1", "early");
    game.wait(2s);
    EXPECT_EQ(game.record()["money"], 1150);
    EXPECT_EQ(server.record_of("1000")["money"], 1150);
    game.click("sandbox_buy", 5s);
    EXPECT_EQ(game.record()["money"], 1150);
}

/// What OK says of another payment, before the purchase began or while its box is open, does not pay for it.
TEST(OkPurchase, IsCompletedOnlyByAConfirmationOfItsOwnItem) {
    const struct {
        const char* paid_item;
        bool before_the_box_opens;
    } leftovers[] = {
        {"pendrake_money_1", false},
        {"pendrake_money_1", true},
        {"pendrake_money_5", true},
    };
    for (const auto& [paid_item, before_the_box_opens] : leftovers) {
        SCOPED_TRACE(fmt::format("{} {}", paid_item, before_the_box_opens ? "before" : "during"));
        server::ServerFixture server;
        OnlineGame game(server, "ok");
        game.log_in();
        if (before_the_box_opens) server.tell_of_ok_payment("1000", paid_item, "earlier");
        game.click("user_money");
        game.click("item_buy5", 5s);
        if (!before_the_box_opens) server.tell_of_ok_payment("1000", paid_item, "other");
        game.wait(6s);
        EXPECT_EQ(game.record()["money"], 400);
        EXPECT_TRUE(game.shows("sandbox_buy"));
    }
}

}  // namespace
}  // namespace pendrake
