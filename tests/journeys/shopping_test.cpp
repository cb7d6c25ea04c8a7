/*
 * Buys coins, lives, boosters, an unlock and more time, and checks the balance, the goods and the
 * window that follows. Each visit begins with arrive_with(), which ends the old session, clears
 * the store and starts a new player with a given number of coins. Purchases with real money go
 * through pay_for(), which answers the test store either way. Prices are tested with the exact sum
 * and with one coin less.
 */
#include "support/driven_game.h"

namespace pendrake {
namespace {

// Eight seconds on the clock, so a wait of ten is sure to run it out.
constexpr auto SHORT_TIME_LEVEL = R"(
    <LEVEL type="match3"><TIME>8</TIME><MOVES>0</MOVES>
      <POSSIBLE_NORMAL>1,2,3,4</POSSIBLE_NORMAL><TARGET_NORMAL>1 500</TARGET_NORMAL>
      <FIELD>
        <CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS><CELLS>0,0,0,0,0</CELLS>
      </FIELD>
    </LEVEL>)";

/// Everything here is reached with the pointer, from the map.
struct Shopping : testing::Test, DrivenGame {
    /// Each call begins with a new player.
    void arrive_with(int coins, int levels_passed = 1) {
        // The session ends before its record is cleared, and the settings come before the start
        // that reads them.
        quit();
        store.document.reset();
        set_levels_passed(levels_passed, 1);
        // Goes up to levels_passed itself, because lessons count from 0: with one level passed,
        // lesson 1 belongs to level 2, the next to be played.
        for (int level = 0; level <= levels_passed; ++level)
            set(fmt::format("init_user_data.tutorials_shown.{}", level), true);
        set("init_user_data.money", coins);
        start();
        wait(5s);
    }

    void enter_level(int number) {
        click(fmt::format("level_item_{}", number), 6s);
        click("button_play", 2s);
        ASSERT_EQ(state()["scene"], "GAMEPLAY");
    }

    void enter_short_level_with(int coins) {
        // The same level twice, since the test plays level 2 and needs a first one that is passed.
        set_levels(fmt::format("{0}{0}", SHORT_TIME_LEVEL));
        arrive_with(coins);
        enter_level(2);
    }

    void lose_a_level_with(int coins) {
        enter_short_level_with(coins);
        wait(10s);
        ASSERT_EQ(window(), "level_failed");
    }

    /// Clicks something that costs real money, answers the test store, and closes the result.
    void pay_for(const std::string& ware, bool confirm) {
        click(ware);
        // The result window is checked for both answers, so a cancelled purchase has a dialog to
        // close too.
        click(confirm ? "sandbox_buy" : "sandbox_cancel", 1s);
        EXPECT_EQ(window(), confirm ? "purchase_complete" : "purchase_failed") << ware;
        click("button_continue");
    }

    // Null when no window is open, which the tests compare with nullptr or an empty Json.
    Json window() { return state()["window"]; }
    Coins coins() { return game_data().user_data.money(); }
};

TEST_F(Shopping, EachCoinPackIsCancelledAndBought) {
    arrive_with(0);
    int card = 0;
    for (const int amount : {750, 3000, 6500, 15000, 45000}) {
        // Taken once for both rounds. The cancelled one comes first and must leave it unchanged,
        // so the bought one can be measured against it.
        const Coins before = coins();
        const std::string pack = fmt::format("item_buy{}", ++card);
        for (const bool confirm : {false, true}) {
            click("user_money");
            pay_for(pack, confirm);
            EXPECT_EQ(coins(), before + (confirm ? amount : 0));
        }
        // The purchase must be in the store already, not only in the running game.
        EXPECT_EQ(stored()["money"], coins());
    }
}

TEST_F(Shopping, UnlimitedLivesAreCancelledAndBought) {
    arrive_with(0);
    for (const bool confirm : {false, true}) {
        click("user_hearts");
        pay_for("item_buy3", confirm);
        EXPECT_EQ(game_data().user_data.hearts_info().unlimited(), confirm);
    }
}

TEST_F(Shopping, TheOfferIsCancelledAndThenBoughtFromItsIcon) {
    arrive_with(0);
    // The offer opens by itself after ten minutes. Cancelling it leaves the icon on the map, from
    // which it is bought.
    wait(10min);
    ASSERT_EQ(window(), "super_deal");
    pay_for("button_buy", false);
    EXPECT_EQ(coins(), 0);
    click("time_limited_offer");
    pay_for("button_buy", true);
    EXPECT_EQ(coins(), 3000);
}

TEST_F(Shopping, LivesCostExactlyTheirPrice) {
    // With 750 coins the lives go from 5 to 10 and no coins are left. With 749 nothing changes
    // hands and the coin shop opens.
    for (const int lacking : {0, 1}) {
        arrive_with(750 - lacking);
        click("user_hearts");
        click("item_buy2", 2s);
        EXPECT_EQ(coins(), lacking ? 749 : 0);
        EXPECT_EQ(record()["hearts_info"]["hearts"], lacking ? 5 : 10);
        EXPECT_EQ(window(), lacking ? Json("buy_money") : Json());
    }
}

TEST_F(Shopping, BoostersCostExactlyTheirPrice) {
    set("init_user_data.bonuses.hammer", 0);
    for (const int lacking : {0, 1}) {
        // Two hammers cost 100 coins; with 99 the count stays at 0.
        arrive_with(100 - lacking, 17);
        enter_level(18);
        click("button_hammer");
        click("button_more");
        click("button_add");
        EXPECT_EQ(coins(), lacking ? 99 : 0);
        EXPECT_EQ(record()["bonuses"]["hammer"], lacking ? 0 : 2);
        EXPECT_EQ(window(), lacking ? Json("buy_money") : Json());
    }
}

TEST_F(Shopping, AnUnlockCostsExactlyItsPrice) {
    arrive_with(499, 20);
    click("level_item_21");
    click("button_unlock");
    EXPECT_EQ(coins(), 499);
    EXPECT_EQ(window(), "buy_money");

    // A new player, as the first one has the coin shop open.
    arrive_with(500, 20);
    click("level_item_21");
    click("button_unlock", 6s);
    EXPECT_EQ(coins(), 0);
    enter_level(21);
}

TEST_F(Shopping, ALostLevelLeadsThroughTheCoinShopAndBack) {
    // One coin short of the 100 that the extra time costs.
    lose_a_level_with(99);
    click("button_add");
    EXPECT_EQ(window(), "buy_money");
    click("button_close");
    EXPECT_EQ(text("extra_txt"), "+20 seconds");

    // Both answers have to lead back to the lost level, where the offer of more time still stands.
    for (const bool confirm : {false, true}) {
        click("button_add");
        pay_for("item_buy1", confirm);
        EXPECT_EQ(window(), "level_failed");
    }
    click("button_add");
    EXPECT_EQ(window(), nullptr);
    // 99 + 750 - 100 = 749.
    EXPECT_EQ(coins(), 749);
    // Twenty seconds were added; the looser bound allows for those that pass before the check.
    EXPECT_GT(state()["level"]["time"], 15);
}

TEST_F(Shopping, ALevelThatIsLostUnderTheExitDialogSellsNothingOverTheMap) {
    enter_short_level_with(100);
    click("button_menu");
    // The ten seconds outlast the level's eight, so it is lost while this dialog is open.
    click("button_exit", 10s);
    ASSERT_EQ(window(), "game_exit");
    click("button_exit", 2s);
    EXPECT_EQ(state()["scene"], "MAP");
    // The player has the 100 coins for more time, yet once the map is back the offer must not
    // appear.
    EXPECT_EQ(window(), nullptr);
}

TEST_F(Shopping, ALevelThatIsLostDuringAPurchaseAsksOnce) {
    enter_short_level_with(0);
    click("user_money");
    click("item_buy1");
    // Again the level runs out under a dialog, here the purchase. After it closes, a single click
    // on button_add must settle the loss: 750 - 100 = 650.
    click("sandbox_buy", 10s);
    ASSERT_EQ(window(), "purchase_complete");
    click("button_continue");
    click("button_add");
    EXPECT_EQ(coins(), 650);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(Shopping, TheFreeCoinsLeadBackToALostLevel) {
    set("mobile", false);
    lose_a_level_with(0);
    click("button_add");
    click("item_free_coins");
    ASSERT_EQ(window(), "select_friends");
    click("button_close");
    EXPECT_EQ(window(), "level_failed");
}

TEST_F(Shopping, ALateAnswerOfTheStoreTakesNoResultOrPresentAway) {
    for (const char* id : {"level_complete", "hidden_complete", "unexpected_present", "game_finished"}) {
        arrive_with(0);
        show_window({{"window_id", id}, {"level_id", 2}});
        // Reports a failure that no click here asked for, while the result or present is already
        // showing. The failure goes on top, and closing it must bring the earlier window back.
        session->game().purchase_failed({});
        wait(500ms);
        EXPECT_EQ(window(), "purchase_failed");
        click("button_continue");
        EXPECT_EQ(window(), id);
    }
}

TEST_F(Shopping, TheStandaloneEditionHasNoShopAndShorterSettings) {
    // This edition logs in at start, which only the front end without a platform does without a game server.
    options.front_end = FrontEndKind::web;
    set("standalone", {{"active", true}, {"publisher", {1}}});
    start();
    wait(1s);
    EXPECT_EQ(state()["scene"], nullptr) << "the logo comes first";

    // Starts a new session with the same edition, so the settings made above still hold.
    lose_a_level_with(99);
    click("button_add");
    // Takes the place of the coin shop, which the other editions open for the same missing coin.
    EXPECT_EQ(window(), "no_coins");
    click("button_continue");
    click("button_exit", 3s);
    click("button_options");
    EXPECT_TRUE(shows("button_sound"));
    EXPECT_FALSE(shows("button_language"));
}

}  // namespace
}  // namespace pendrake
