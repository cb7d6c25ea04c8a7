/*
 * Takes purchases and the fortune wheel through a whole session. A payment is credited to the
 * record and stored before its callback runs. When logged in, the server is also told, and its
 * replies can correct the coins or bring in payments that the page never reported. The wheel needs
 * its calls in order: check_spin draws the prize and allows the spin, then spin pays it and
 * withdraws the permission.
 */
#include "services/session_fixture.h"

namespace pendrake {
namespace {

using Payments = SessionTest;
using Wheel = SessionTest;

TEST_F(Payments, AreOnTheDeviceBeforeAnyoneHearsOfThem) {
    utils.update_payment({"pendrake_money_1"}, [this](const RuleResult&) { EXPECT_EQ(stored()["money"], 1150); });
    utils.update_payment({"pendrake_time_limited_offer"});
    // The offer adds 3000 coins to the 1150 of the first purchase.
    EXPECT_EQ(stored()["money"], 4150);
    utils.update_payment({"pendrake_spin"});
    EXPECT_EQ(stored()["spin_info"]["paid"], true);

    utils.update_payment({"pendrake_unlimit"});
    pass(1h);
    utils.update_payment({"pendrake_unlimit"});
    // The second purchase starts the period again from now. The hours aren't added up: the
    // duration stays 24, not 48.
    EXPECT_EQ(stored()["hearts_info"]["unlimit"]["timestamp"], now().time_since_epoch().count());
    EXPECT_EQ(stored()["hearts_info"]["unlimit"]["duration"], 24);
}

TEST_F(Payments, AnUnknownItemCreditsNothing) {
    // For an item that isn't in the shop the callback isn't called at all, so reaching it is the
    // failure.
    utils.update_payment({"pendrake_money_9"}, [](const RuleResult&) { ADD_FAILURE(); });
    EXPECT_EQ(user_data.money(), 400);
}

TEST_F(Payments, OnFacebookTheServerHasTheLastWord) {
    log_in(NetId::fb);
    utils.update_payment({"pendrake_money_1", NetId::fb, PurchaseParams::Response{"completed", "42", "signed"}});
    // The local credit is saved first, 400 + 750 coins. Serving that save leaves the payment's
    // proof as the oldest request.
    EXPECT_EQ(serve()["money"], 1150);

    const FakeHttp::Exchange& proof = http.waiting.at(0);
    EXPECT_EQ(proof.request.url, "https://server.test/php/decode_payment_fb.php");
    EXPECT_EQ(proof.field("auth_key") + proof.field("payment_id") + proof.field("signed_request"), "signature42signed");
    http.answer(R"({"success": true, "money": 1000})");
    // The server's amount replaces the 1150 credited here. The reply says nothing of lives, so
    // those stay as they were.
    EXPECT_EQ(user_data.money(), 1000);
    EXPECT_EQ(user_data.hearts_info().hearts, 5);
    EXPECT_FALSE(http.in_flight());
}

TEST_F(Payments, EachConfirmationCreditsTheItemThatItNamesOnce) {
    log_in();
    // As the director does: credit, and end the purchase in progress when it is the one completed.
    const auto complete = [this](const PurchaseParams& purchase) {
        // The purchase is captured by copy, so that the callback doesn't depend on the caller's
        // object.
        utils.update_payment(purchase, [this, purchase](const RuleResult&) {
            const std::optional<ShopItem> pending = user_data.purchase_item();
            if (pending && pending->item_id == purchase.item_id) user_data.set_purchase_item(std::nullopt);
        });
    };
    scope.listen(utils, PURCHASE_COMPLETE, complete);
    // Answers the oldest check with `reply`, and the saves that went before it with success.
    const auto confirm = [this](const std::string& reply) {
        while (http.waiting.at(0).field("data").find("check_purchase") == std::string::npos) http.answer("{}");
        serve(reply);
    };
    user_data.set_purchase_item(*game_data.config->shop_item("pendrake_money_5"));
    utils.check_purchase();
    wait(6s);
    confirm(R"({"success": true, "item_id": "pendrake_money_1", "payment_id": "earlier"})");
    confirm(R"({"success": true})");
    confirm(R"({"success": true, "item_id": "pendrake_money_9", "payment_id": "unknown"})");
    // Of the three replies only the first adds coins: the second names no item, and the third
    // names one that the shop doesn't have. None of them names the pending item, so that purchase
    // stays open.
    EXPECT_EQ(user_data.money(), 400 + 750);
    EXPECT_EQ(user_data.purchase_item()->item_id, "pendrake_money_5");

    // The page tells of the payment first, and the server confirms it after.
    complete({"pendrake_money_5"});
    EXPECT_FALSE(user_data.purchase_item());
    wait(2s);
    confirm(R"({"success": true, "item_id": "pendrake_money_5", "payment_id": "box"})");
    // The page's report has already credited this item, so the server's confirmation of it adds
    // nothing. The next one has a different payment_id and is credited in full.
    EXPECT_EQ(user_data.money(), 400 + 750 + 45000);
    // A box opened again and paid once more.
    wait(2s);
    confirm(R"({"success": true, "item_id": "pendrake_money_5", "payment_id": "again"})");
    EXPECT_EQ(user_data.money(), 400 + 750 + 45000 + 45000);
}

TEST_F(Payments, TheCheckGivesUpAfterTwentyRequests) {
    log_in();
    utils.check_purchase();
    wait(2min);
    // None of the requests is answered, so the check doesn't wait for a reply before it asks
    // again. It is the number sent that ends it.
    EXPECT_EQ(http.waiting.size(), 20);
}

TEST_F(Wheel, IsFreeOnceADayAndPaysThePrizeThatWasDrawn) {
    utils.check_spin();
    const SpinWin win = user_data.spin_info().win.value();
    EXPECT_EQ(win.amount, game_data.config->fortune_wheel.sector_items.at(win.target_sector));
    utils.spin();
    EXPECT_EQ(user_data.money(), 400 + win.amount);
    EXPECT_EQ(user_data.spin_info().timeout, 24h);

    pass(24h);
    // A free spin is due again and a bought one is added, so two are available at once. Whichever
    // goes first, the other must still be there at the next check.
    utils.update_payment({"pendrake_spin"});
    utils.check_spin();
    EXPECT_TRUE(user_data.spin_info().allow_spin);
    utils.spin();
    EXPECT_FALSE(user_data.spin_info().allow_spin);
    pass(1s);
    utils.check_spin();
    EXPECT_TRUE(user_data.spin_info().allow_spin);
}

// Looks at the average over all 212 sectors returned, since a single draw says little about the
// weights. A bought spin raises the expected average from about 20 coins to about 35.
TEST_F(Wheel, IsWeightedTowardItsTarget) {
    const auto mean_prize = [this] {
        const std::vector<int> sectors = utils.get_sectors();
        EXPECT_EQ(sectors.size(), 12 + 200);
        double coins = 0;
        for (const int sector : sectors) coins += game_data.config->fortune_wheel.sector_items.at(sector);
        return coins / static_cast<double>(sectors.size());
    };
    // One more draw of the jackpot moves the mean by almost 5.
    EXPECT_NEAR(mean_prize(), 20, 5);
    utils.update_payment({"pendrake_spin"});
    EXPECT_NEAR(mean_prize(), 35, 5);
}

}  // namespace
}  // namespace pendrake
