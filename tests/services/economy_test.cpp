#include "shell/services/economy.h"

#include <gmock/gmock.h>

#include "engine/json.h"
#include "engine/random.h"

namespace pendrake {
namespace {

using testing::ElementsAreArray;
using enum UserKey;

/// The rules on their own: a fresh record of the built-in configuration, a fixed clock, and no game around them.
struct Economy : testing::Test {
    Economy() { record.set_hearts_info({.hearts = 5, .timestamp = now}); }

    HeartsInfo lives() const { return record.hearts_info(); }

    const Config config;
    UserData record{config["init_user_data"].json()};
    const UnixTime now = UnixTime(std::chrono::days(20'000));
    Random random{7};
};

TEST_F(Economy, EachRuleSaysWhetherItCouldWhatItCostAndWhichKeysItChanged) {
    const HeartItem five = config->heart_items.at(1);
    const BonusRequest hammer{.bonus_id = BonusId::hammer, .amount = 2};
    const BonusRequest unlock{.bonus_id = BonusId::unlock, .level_id = 20, .required_stars = 4};
    const struct {
        const char* name;
        std::function<void(UserData&)> before;
        std::function<economy::Change(UserData&)> rule;
        bool success;
        Coins delta_money;
        std::vector<UserKey> keys;
        Coins money_after;
    } cases[] = {
        {"a life is reserved",
         {},
         [&](UserData& r) { return economy::level_start(r, config); },
         true,
         0,
         {hearts_info},
         400},
        {"no life is left",
         [&](UserData& r) { r.set_hearts_info({.hearts = 1, .delta = -1, .timestamp = now}); },
         [&](UserData& r) { return economy::level_start(r, config); },
         false,
         0,
         {},
         400},
        {"unlimited lives reserve nothing",
         [&](UserData& r) {
             r.set_hearts_info({.unlimit = HeartsInfo::Unlimit{now, 24h, 1h}});
         },
         [&](UserData& r) { return economy::level_start(r, config); },
         true,
         0,
         {},
         400},
        {"a result",
         {},
         [&](UserData& r) {
             return economy::level_finished(r, {3, 2, 900});
         },
         true,
         0,
         {levels_passed, hearts_info, score},
         400},
        {"lives regrow",
         {},
         [&](UserData& r) { return economy::update_hearts(r, config, now + 1h); },
         true,
         0,
         {hearts_info},
         400},
        {"lives bought",
         [](UserData& r) { r.add_money(350); },
         [&](UserData& r) { return economy::buy_hearts(r, five); },
         true,
         -750,
         {money, hearts_info},
         0},
        {"lives too dear", {}, [&](UserData& r) { return economy::buy_hearts(r, five); }, false, 0, {}, 400},
        {"a booster used",
         {},
         [&](UserData& r) { return economy::bonus_use(r, config, hammer); },
         true,
         0,
         {bonuses},
         400},
        {"none left to use",
         [](UserData& r) { r.set_bonuses(BonusId::hammer, 0); },
         [&](UserData& r) { return economy::bonus_use(r, config, hammer); },
         false,
         0,
         {},
         400},
        {"a star lock paid",
         [](UserData& r) { r.add_money(100); },
         [&](UserData& r) { return economy::bonus_use(r, config, unlock); },
         true,
         0,
         {money, stars_info},
         0},
        {"a star lock too dear",
         {},
         [&](UserData& r) { return economy::bonus_use(r, config, unlock); },
         false,
         0,
         {},
         400},
        {"boosters bought",
         {},
         [&](UserData& r) { return economy::bonus_buy(r, config, hammer); },
         true,
         0,
         {bonuses, money},
         300},
        {"a negative amount",
         {},
         [&](UserData& r) {
             return economy::bonus_buy(r, config, {BonusId::hammer, -1});
         },
         false,
         0,
         {},
         400},
        {"an amount whose price overflows",
         {},
         [&](UserData& r) {
             return economy::bonus_buy(r, config, {BonusId::hammer, INT_MAX});
         },
         false,
         0,
         {},
         400},
        {"a present of coins",
         {},
         [&](UserData& r) {
             return economy::unexpected_present(r, {Present::Id::coins, 99}, 2, now);
         },
         true,
         0,
         {money, presents_shown},
         499},
        {"a present of lives",
         {},
         [&](UserData& r) {
             return economy::unexpected_present(r, {Present::Id::unlimit, 24}, 2, now);
         },
         true,
         0,
         {hearts_info, presents_shown},
         400},
        {"a present of lives shorter than those that run",
         [&](UserData& r) {
             r.set_hearts_info({.unlimit = HeartsInfo::Unlimit{now, 48h}});
         },
         [&](UserData& r) {
             return economy::unexpected_present(r, {Present::Id::unlimit, 24}, 2, now);
         },
         true,
         0,
         {},
         400},
        {"coins bought",
         {},
         [&](UserData& r) { return economy::credit(r, *config->shop_item("pendrake_money_1"), now); },
         true,
         0,
         {money},
         1150},
        {"a bought spin",
         {},
         [&](UserData& r) { return economy::credit(r, *config->shop_item("pendrake_spin"), now); },
         true,
         0,
         {spin_info},
         400},
        {"a reset",
         {},
         [&](UserData& r) { return economy::reset_game(r, config); },
         true,
         0,
         {levels_passed, score, stars_info},
         400},
        {"a spin is checked",
         {},
         [&](UserData& r) { return economy::check_spin(r, config, now, random); },
         true,
         0,
         {spin_info, money},
         400},
    };
    for (const auto& test : cases) {
        UserData fresh{config["init_user_data"].json()};
        fresh.set_hearts_info({.hearts = 5, .timestamp = now});
        if (test.before) test.before(fresh);
        const economy::Change change = test.rule(fresh);
        EXPECT_EQ(change.success, test.success) << test.name;
        EXPECT_EQ(change.delta_money, test.delta_money) << test.name;
        EXPECT_THAT(change.keys, ElementsAreArray(test.keys)) << test.name;
        EXPECT_EQ(fresh.money(), test.money_after) << test.name;
    }
}

TEST_F(Economy, ALifeTakenAndGivenBackLeavesTheCountAsItWas) {
    ASSERT_TRUE(economy::level_start(record, config).success);
    EXPECT_EQ(lives().delta, -1);
    economy::level_finished(record, {0, 3, 100});
    economy::update_hearts(record, config, now);
    EXPECT_EQ(lives().hearts, 5);
    EXPECT_EQ(lives().delta, 0);
    EXPECT_EQ(economy::stars_earned(record), 3);
}

TEST_F(Economy, ABoughtSpinIsSpentBeforeTheNextFreeOneComes) {
    economy::check_spin(record, config, now, random);
    const SpinWin win = record.spin_info().win.value();
    economy::spin(record, config, now, random);
    EXPECT_EQ(record.money(), 400 + win.amount);
    EXPECT_FALSE(record.spin_info().allow_spin);

    economy::credit(record, *config->shop_item("pendrake_spin"), now);
    economy::check_spin(record, config, now + 1h, random);
    EXPECT_TRUE(record.spin_info().allow_spin);
    economy::spin(record, config, now + 1h, random);
    EXPECT_FALSE(record.spin_info().paid);
    EXPECT_EQ(record.spin_info().last_free_spin, now);
    EXPECT_EQ(record.spin_info().timeout, 23h);
}

TEST_F(Economy, StarsOfADamagedRecordAreCountedWithinBoundsThatCannotOverflow) {
    record.json()["levels_passed"] = R"([{"stars": 3}, null, {"stars": "two"}, {"stars": 2e300}])"_json;
    record.json()["stars_info"] = R"({"20": {"stars_paid": 4, "users_gift": {"7": {"stars_collected": 2}}},
                                      "21": {"stars_paid": -1e300}, "22": "text"})"_json;
    constexpr int LIMIT = 100'000'000;
    EXPECT_EQ(economy::stars_earned(record), LIMIT);
    EXPECT_EQ(economy::stars_paid(record), -LIMIT);
    EXPECT_EQ(economy::stars_gift(record), 2);
}

}  // namespace
}  // namespace pendrake
