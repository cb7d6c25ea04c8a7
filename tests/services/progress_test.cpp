/*
 * Covers boosters, stars, presents, resets and saving as a session runs them. Most tests call
 * several rules on one record and check the sum of their effects, so the order of the calls
 * matters. The last two sweep over many rules: one compares each save with the record, the other
 * fills the record with values of the wrong kind or size and expects the rules to carry on.
 */
#include "services/session_fixture.h"

namespace pendrake {
namespace {

using Progress = SessionTest;

TEST_F(Progress, BoostersAreSpentAndBought) {
    const BonusRequest hammers{.bonus_id = BonusId::hammer, .amount = 3};
    for (int use = 0; use < 3; ++use) EXPECT_TRUE(succeeds(&GameUtils::bonus_use, hammers));
    EXPECT_FALSE(succeeds(&GameUtils::bonus_use, hammers));
    EXPECT_TRUE(succeeds(&GameUtils::bonus_buy, hammers));
    EXPECT_TRUE(succeeds(&GameUtils::bonus_buy, BonusRequest{BonusId::extra_time_moves}));
    EXPECT_EQ(user_data.bonuses(BonusId::hammer), 3);
    // This booster has no count to keep, even after it was bought.
    EXPECT_EQ(user_data.stock(BonusId::extra_time_moves), std::nullopt);
    // Three hammers at 50 and one extra_time_moves at 100 take 400 to 150.
    EXPECT_EQ(user_data.money(), 150);
}

TEST_F(Progress, NoAmountMakesABoosterCheap) {
    // At 50 coins each, 9 hammers cost 450, more than the 400 at hand. The larger amounts would
    // look cheap in 32 bits: 85,899,346 × 50 is 4 more than 2^32 and would wrap to 4, and INT_MAX
    // × 50 would wrap to -50.
    for (const int amount : {9, -1, 85'899'346, INT_MAX}) {
        EXPECT_FALSE(succeeds(&GameUtils::bonus_buy, BonusRequest{BonusId::hammer, amount})) << amount;
    }
    EXPECT_EQ(user_data.money(), 400);
}

TEST_F(Progress, ABoosterThatTheRecordLacksIsDeliveredWhenPaidFor) {
    // Without the whole bonuses entry the purchase has to create it, or the coins would be spent
    // for nothing.
    user_data.json().erase("bonuses");
    utils.bonus_buy({BonusId::broom, 2});
    EXPECT_EQ(user_data.bonuses(BonusId::broom), 2);
}

TEST_F(Progress, StarsAreEarnedPaidForAndGiven) {
    pass_levels(2);
    user_data.json()["stars_info"]["20"] = R"({"users_gift": {"7": {"stars_collected": 2}, "8": {}}})"_json;
    const BonusRequest unlock{.bonus_id = BonusId::unlock, .level_id = 20, .required_stars = 5};
    set_money(499);
    EXPECT_FALSE(succeeds(&GameUtils::bonus_use, unlock));
    set_money(1000);
    utils.bonus_use(unlock);
    // Each use takes 500 coins, but the paid stars of level 20 are set, not added up: they count
    // as 5, not 10.
    utils.bonus_use(unlock);
    EXPECT_EQ(user_data.money(), 0);
    // Two levels at 3 stars, 5 paid and 2 given make 13. The friend with an empty entry adds none.
    EXPECT_EQ(utils.get_current_stars(), 6 + 5 + 2);
}

TEST_F(Progress, APresentOfLivesNeverShortensThoseThatRun) {
    utils.update_unexpected_present({Present::Id::unlimit, 24}, 100);
    pass(1h);
    // An hour into a period of 24h, 23 more hours end at the same moment, so the running period is
    // kept. The present is marked as shown all the same. The one of 24h ends later and takes over.
    utils.update_unexpected_present({Present::Id::unlimit, 23}, 101);
    EXPECT_EQ(user_data.hearts_info().unlimit->timestamp, now() - 1h);
    EXPECT_TRUE(user_data.present_shown(101));
    utils.update_unexpected_present({Present::Id::unlimit, 24}, 102);
    EXPECT_EQ(user_data.hearts_info().unlimit->timestamp, now());
}

TEST_F(Progress, AResetTakesLevelsAndStarsAndLeavesTheRest) {
    utils.tutorial_shown(0);
    utils.update_unexpected_present({Present::Id::coins, 99}, 2);
    // Taken after the tutorial and the present but before any level, so the comparison shows both
    // that these two survive the reset and that the levels, score and stars are gone.
    const Json before = user_data.json();
    pass_levels(30);
    user_data.set_stars_paid(20, 4);
    utils.reset_game();
    EXPECT_EQ(user_data.json(), before);
    EXPECT_EQ(user_data.money(), 499);
}

TEST_F(Progress, EachRulePostsTheKeysThatItHasChanged) {
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { utils.level_start(); }, {"hearts_info"}},
        {[&] { utils.level_finished({}); }, {"levels_passed", "hearts_info", "score"}},
        {[&] { utils.update_hearts(); }, {"hearts_info"}},
        {[&] { utils.buy_hearts({}); }, {"money", "hearts_info"}},
        {[&] { utils.bonus_use({}); }, {"bonuses"}},
        {[&] { utils.bonus_use({BonusId::unlock}); }, {"money", "stars_info"}},
        {[&] { utils.bonus_buy({}); }, {"money", "bonuses"}},
        {[&] { utils.update_unexpected_present({Present::Id::coins}, 2); }, {"money", "presents_shown"}},
        {[&] { utils.update_unexpected_present({Present::Id::unlimit}, 3); }, {"hearts_info", "presents_shown"}},
        {[&] { utils.tutorial_shown(1); }, {"tutorials_shown"}},
        {[&] { utils.update_achievements(); }, {}},
        {[&] { utils.reset_game(); }, {"levels_passed", "score", "stars_info"}},
        {[&] { utils.spin(); }, {"spin_info", "money"}},
    };
    log_in();
    // Enough coins for the rules that charge, since the cases run one after another on the same
    // record.
    set_money(9999);
    for (const auto& [rule, keys] : cases) {
        rule();
        // The values are read after the rule has run, so the save must carry the new state and no
        // key beyond those listed. A rule that changed nothing still posts the bare save.
        Json expected{{"save", true}};
        for (const std::string& key : keys) expected[key] = user_data.json().at(key);
        EXPECT_EQ(serve(), expected);
        EXPECT_FALSE(http.in_flight());
    }
}

TEST_F(Progress, NoRuleTripsOverADamagedRecord) {
    for (const char* rubbish : {"null", "\"text\"", "[null, 3, []]", "1e300", "-1e300",
                                R"({"hearts": 1e300, "delta": 1e300, "timestamp": -1e300, "hammer": 1e300, "20": 4,
                                    "unlimit": {"timestamp": 1e300, "duration": 1e300}, "win": 1})"}) {
        // Planted again for each kind of rubbish, because the rules write proper values over it as
        // they go.
        for (const std::string_view key : USER_KEYS.texts) user_data.json()[key] = Json::parse(rubbish);
        user_data.json()["from_a_later_version"] = 1;
        utils.update_hearts();
        utils.level_start();
        utils.level_finished({1, 2, 3});
        utils.buy_hearts({.amount = 5});
        utils.bonus_buy({});
        utils.bonus_use({.bonus_id = BonusId::unlock, .level_id = 20});
        utils.update_unexpected_present({Present::Id::unlimit, 24}, 100);
        utils.update_payment({"pendrake_money_5"});
        utils.spin();
        user_data.accept_unlock({"7", 20});
        user_data.set_mailbox(utils.generate_mailbox());
        // The 2 stars come from the result for level 1 above, so the rubbish around it counts for
        // none.
        EXPECT_EQ(utils.get_stars_earned(), 2) << rubbish;
        // A key that the rules don't know must still be there after the record is stored.
        EXPECT_EQ(stored()["from_a_later_version"], 1);
    }
}

}  // namespace
}  // namespace pendrake
