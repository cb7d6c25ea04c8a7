/*
 * Checks the shop dialogs, from how a discounted price is written to what is charged, which sounds
 * play and which dialog is left on top. Settings such as the shop's packs or the starting coins
 * must be in place before the game starts, and open() starts it, so tests call set() first.
 * Several tests click again or close a dialog while its effect is still under way, then wait and
 * look for double charges or a wrongly closed window. Looping voices stand for the music.
 */
#include "engine/display/clip.h"
#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "shell/services/game_utils.h"
#include "support/driven_game.h"
#include "windows/shop/prices.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

TEST(Prices, DiscountsRoundHalvesUp) {
    EXPECT_EQ(price_text(19.99, "dollar"), "19.99");
    EXPECT_EQ(price_text(1.49, "dollar", 50), "0.75");
    EXPECT_EQ(price_text(1.49, "dollar", 20), "1.19");
    EXPECT_EQ(price_text(4.35, "dollar", 10), "3.92");
    EXPECT_EQ(price_text(49.99, "dollar", 50), "25.00");
    EXPECT_EQ(price_text(25, "ok", 50), "13");
}

struct ShopWindows : testing::Test, DrivenGame {
    ShopWindows() {
        set_levels_passed(1);
        set("init_user_data.money", 1000);
    }

    // Starts the game itself, so set() must come before it. A test that has to change the running
    // game first calls start() and show_window() on its own.
    void open(const Json& request) {
        start();
        show_window(request);
    }
    std::vector<std::string> loops() {
        std::vector<std::string> names;
        for (const auto& voice : session->audio.voices()) {
            if (voice.loop) names.push_back(voice.name);
        }
        return names;
    }
};

TEST_F(ShopWindows, TheCoinShopShowsSalesAndIgnoresCardsWithoutAPack) {
    set("shop", Json::parse(R"([{"item_id": "only", "type": "money", "amount": 10, "price": 1.49}])"));
    set("sale.first_payment.only", 50);
    open({{"window_id", "buy_money"}});
    // The 50 percent sale turns 1.49 into 0.75.
    EXPECT_EQ(text("price_txt"), "0.75");
    EXPECT_TRUE(shows("item_buy1/sale_item"));
    EXPECT_FALSE(shows("item_free_coins"));
    // The shop has one pack, so the second card has nothing to sell and a click on it must not
    // lead to a purchase.
    click("item_buy2");
    EXPECT_FALSE(shows("sandbox_buy"));
}

/// Where the letters of a text stand on the stage.
Rect letters_of(const TextField& field) { return field.world_transform()(field.text_bounds()); }

TEST_F(ShopWindows, EveryPriceReadsOneWay) {
    set("shop", Json::parse(R"([{"item_id": "a", "type": "money", "amount": 10, "price": 1.49},
                                {"item_id": "b", "type": "money", "amount": 20, "price": 19.99}])"));
    open({{"window_id", "buy_money"}});
    std::vector<double> gaps;
    // The two prices differ in length, "1.49" and "19.99", which would show up if the currency
    // sign had a fixed place instead of following the digits.
    for (const std::string card : {"item_buy1", "item_buy2"}) {
        const auto* sign = dynamic_cast<const Clip*>(find_in_view(session->stage.root(), card + "/currency_holder"));
        const auto* digits = dynamic_cast<const TextField*>(find_in_view(session->stage.root(), card + "/price_txt"));
        ASSERT_TRUE(sign && digits);
        const auto* dollar = dynamic_cast<const TextField*>(sign->children().at(0).get());
        ASSERT_TRUE(dollar);
        // Sign and digits are taken as one block, and that block has to sit in the middle of the
        // button.
        const Rect price = letters_of(*digits) | letters_of(*dollar);
        const Rect button = find_in_view(session->stage.root(), card + "/button_buy")->stage_bounds();
        // The space from the right edge of the sign to the left edge of the first digit.
        gaps.push_back(letters_of(*digits).x - letters_of(*dollar).right());
        EXPECT_NEAR(price.centre().x, button.centre().x, 2) << card;
    }
    EXPECT_NEAR(gaps[0], gaps[1], 1);
    EXPECT_LT(gaps[0], 6);
}

TEST_F(ShopWindows, FreeCoinsCountTheFriendsWhoWereNotInvitedYet) {
    set("mobile", false);
    start();
    game_data().roster.invitable_friends = {"7", "8", "9"};
    game_data().user_data.set_invited("8");
    show_window({{"window_id", "buy_money"}});
    // Friend 8 is invited already, which leaves 7 and 9: 2 * 15 = 30.
    EXPECT_EQ(text("amount_txt"), "30");
}

TEST_F(ShopWindows, LivesCannotBeBoughtTwiceWhileTheyArrive) {
    open({{"window_id", "buy_hearts"}});
    click("item_buy1", 100ms);
    // This click lands 100 ms after the first, while the lives are still arriving. A second charge
    // would leave 500 instead of 750.
    click("item_buy1", 1s);
    EXPECT_EQ(record()["money"], 750);
    EXPECT_EQ(state()["window"], nullptr);
    EXPECT_EQ(text("money_txt"), "750");
}

TEST_F(ShopWindows, WhatTheStoreDoesNotSellIsNotOffered) {
    set("shop", Json::array());
    start();
    // Long enough for the timed offer to have come up if the shop had anything for it.
    wait(11min);
    EXPECT_FALSE(shows("time_limited_offer"));
    show_window({{"window_id", "buy_hearts"}});
    EXPECT_TRUE(shows("item_buy2"));
    EXPECT_FALSE(shows("item_buy3"));
}

TEST_F(ShopWindows, TheOfferCountsDownAndGivesTheMapItsMusicBack) {
    // The clock shows whole seconds rounded down: 61499 ms reads 01:01. After 61 s there are 499
    // ms left, which reads 00:00 with the offer still open, and the next second closes it.
    open({{"window_id", "super_deal"}, {"timeout", 61499}});
    EXPECT_EQ(text("time_txt"), "01:01");
    EXPECT_THAT(loops(), ElementsAre("super_deal"));
    wait(61s);
    EXPECT_EQ(text("time_txt"), "00:00");
    wait(1s);
    EXPECT_EQ(state()["window"], nullptr);
    EXPECT_THAT(loops(), ElementsAre("music_map"));
}

TEST_F(ShopWindows, TheOffersJingleFollowsTheSoundSwitch) {
    // The two switches are set against each other, so a jingle that followed the music switch
    // would fail both cases.
    const struct {
        int sound;
        int music;
        double volume;
    } settings[] = {{1, 0, 1}, {0, 1, 0}};
    for (const auto& [sound, music, volume] : settings) {
        SCOPED_TRACE(fmt::format("sound {}, music {}", sound, music));
        quit();
        store.document.reset();
        set("init_user_data.sound", sound);
        set("init_user_data.music", music);
        open({{"window_id", "super_deal"}, {"timeout", 60000}});
        // With the sound off the loop is still there, only at volume 0.
        ASSERT_THAT(loops(), ElementsAre("super_deal"));
        for (const auto& voice : session->audio.voices()) {
            if (voice.loop) {
                EXPECT_EQ(voice.volume, volume);
            }
        }
    }
}

TEST_F(ShopWindows, LivesWithoutTheCoinsCloseTheLivesShopAndOpenTheCoinShopWithItsSound) {
    set("init_user_data.money", 0);
    open({{"window_id", "buy_hearts"}});
    // Reading the state also uses up the sounds gathered so far, so that the next reading holds
    // only those that the click caused.
    state();
    click("item_buy1");
    const Json after = state();
    EXPECT_EQ(after["window"], "buy_money");
    // The coin shop opens as every dialog does, and the lives shop asks for its sound after it.
    EXPECT_THAT(after["sounds"], ElementsAre("dialog", "window_open"));
}

TEST_F(ShopWindows, AnOfferThatWasRemovedFallsSilentAndClosesNothing) {
    open({{"window_id", "super_deal"}, {"timeout", 2000}});
    session->game().purchase_failed({});
    // The offer's 2 seconds run out during this wait, when another dialog has taken its place.
    // That dialog must stay, and the map's music must be the only loop.
    wait(5s);
    EXPECT_EQ(state()["window"], "purchase_failed");
    EXPECT_THAT(loops(), ElementsAre("music_map"));
}

TEST_F(ShopWindows, ThePriceOfBoostersFollowsTheAmountWhichIsNeverBelowOne) {
    open({{"window_id", "buy_boosters"}, {"bonus_id", "broom"}});
    click("button_less");
    // One booster costs 75, and asking for fewer than one changes nothing.
    EXPECT_EQ(text("price_txt"), "75");
    for (const char* button : {"button_more", "button_more", "button_more", "button_less"}) click(button);
    // From 1, three up and one down make 3: 3 * 75 = 225.
    EXPECT_EQ(text("price_txt"), "225");
    click("button_add");
    EXPECT_EQ(record()["bonuses"]["broom"], 6);
}

TEST_F(ShopWindows, AnUnlockIsPaidOnceAndClosesNoLaterDialog) {
    open({{"window_id", "level_locked"}, {"level_id", 20}, {"required_stars", 15}});
    click("button_unlock", 100ms);
    click("button_unlock", 450ms);
    // The stars are still being counted up to the required 15, which shows that the dialog is
    // closed in the middle of the unlock.
    EXPECT_EQ(text("current_stars_txt"), "Collected: 6");
    click("button_close", 0ms);
    show_window({{"window_id", "options"}});
    wait(2s);
    EXPECT_EQ(state()["window"], "options");
    // Both clicks together cost 500, and closing early neither stops the unlock nor gives the
    // coins back.
    EXPECT_EQ(record()["money"], 500);
    EXPECT_EQ(game_data().utils->get_current_stars(), 15);
}

TEST_F(ShopWindows, ALockThatNeedsNoMoreStarsOpensForNothing) {
    // The one passed level already brings the 3 stars, so there is nothing to pay for.
    open({{"window_id", "ask_unlock"}, {"level_id", 20}, {"required_stars", 3}});
    click("button_unlock");
    EXPECT_EQ(state()["window"], nullptr);
    EXPECT_EQ(record()["money"], 1000);
}

}  // namespace
}  // namespace pendrake
