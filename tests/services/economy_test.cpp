/*
 * Calls the economy rules directly on a record, with no session, storage or server around them. A
 * rule changes the record in place and returns a change that tells its success, its cost and the
 * keys it touched. The table test checks that answer for one rule a row, each on a new record. The
 * other tests run rules in sequence or plant values in the fixture's record, because what stands
 * there decides what the next call answers. Time is passed in as an argument, so an hour later is
 * simply now + 1h.
 */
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
    // Stamping the lives with the fixed clock leaves no elapsed time from which they could regrow.
    Economy() { record.set_hearts_info({.hearts = 5, .timestamp = now}); }

    HeartsInfo lives() const { return record.hearts_info(); }

    // Must stay above the record, whose initializer reads it: members are initialised in the order
    // of their declaration.
    const Config config;
    UserData record{config["init_user_data"].json()};
    const UnixTime now = UnixTime(std::chrono::days(20'000));
    // The fixed seed makes the draws repeat from run to run. The tests still compare against the
    // win found in the record, not against a particular prize.
    Random random{7};
};

TEST_F(Economy, EachRuleSaysWhetherItCouldWhatItCostAndWhichKeysItChanged) {
    const HeartItem five = config->heart_items.at(1);
    // Two hammers cost 100 coins, which takes the 400 of a new record to 300.
    const BonusRequest hammer{.bonus_id = BonusId::hammer, .amount = 2};
    // This lock costs 500 coins: 400 + 100 pays for it down to exactly 0, while the plain 400 is
    // refused.
    const BonusRequest unlock{.bonus_id = BonusId::unlock, .level_id = 20, .required_stars = 4};
    // One row a case: what the rule answers, what it costs, which keys it changed, and the coins after it.
    // clang-format off
    const struct {
        const char* name;
        bool success;
        // Only the bought lives expect a cost here, -750. The other rows expect 0 even where coins
        // are spent, as with the boosters that take 400 to 300.
        Coins delta_money;
        // Compared in order, so a row lists its keys in the order in which the rule reports them.
        // A refused rule reports none, but an empty list doesn't mean refusal: a start on
        // unlimited lives succeeds without changing a key.
        std::vector<UserKey> keys;
        Coins money_after;
        std::function<economy::Change(UserData&)> rule;
        // Stands last and has a default, so that a row which needs no preparation can leave it
        // out.
        std::function<void(UserData&)> before = {};
    } cases[] = {
        {"a life is reserved", true, 0, {hearts_info}, 400,
         [&](UserData& r) { return economy::level_start(r, config); }},
        {"no life is left", false, 0, {}, 400,
         [&](UserData& r) { return economy::level_start(r, config); },
         [&](UserData& r) { r.set_hearts_info({.hearts = 1, .delta = -1, .timestamp = now}); }},
        {"unlimited lives reserve nothing", true, 0, {}, 400,
         [&](UserData& r) { return economy::level_start(r, config); },
         [&](UserData& r) { r.set_hearts_info({.unlimit = HeartsInfo::Unlimit{now, 24h, 1h}}); }},
        {"a result", true, 0, {levels_passed, hearts_info, score}, 400,
         [&](UserData& r) { return economy::level_finished(r, {3, 2, 900}); }},
        {"lives regrow", true, 0, {hearts_info}, 400,
         [&](UserData& r) { return economy::update_hearts(r, config, now + 1h); }},
        {"lives bought", true, -750, {money, hearts_info}, 0,
         [&](UserData& r) { return economy::buy_hearts(r, five); },
         [](UserData& r) { r.add_money(350); }},
        {"lives too dear", false, 0, {}, 400,
         [&](UserData& r) { return economy::buy_hearts(r, five); }},
        {"a booster used", true, 0, {bonuses}, 400,
         [&](UserData& r) { return economy::bonus_use(r, config, hammer); }},
        {"none left to use", false, 0, {}, 400,
         [&](UserData& r) { return economy::bonus_use(r, config, hammer); },
         [](UserData& r) { r.set_bonuses(BonusId::hammer, 0); }},
        {"a star lock paid", true, 0, {money, stars_info}, 0,
         [&](UserData& r) { return economy::bonus_use(r, config, unlock); },
         [](UserData& r) { r.add_money(100); }},
        {"a star lock too dear", false, 0, {}, 400,
         [&](UserData& r) { return economy::bonus_use(r, config, unlock); }},
        {"boosters bought", true, 0, {bonuses, money}, 300,
         [&](UserData& r) { return economy::bonus_buy(r, config, hammer); }},
        {"a negative amount", false, 0, {}, 400,
         [&](UserData& r) { return economy::bonus_buy(r, config, {BonusId::hammer, -1}); }},
        {"an amount whose price overflows", false, 0, {}, 400,
         [&](UserData& r) { return economy::bonus_buy(r, config, {BonusId::hammer, INT_MAX}); }},
        {"a present of coins", true, 0, {money, presents_shown}, 499,
         [&](UserData& r) { return economy::unexpected_present(r, {Present::Id::coins, 99}, 2, now); }},
        {"a present of lives", true, 0, {hearts_info, presents_shown}, 400,
         [&](UserData& r) { return economy::unexpected_present(r, {Present::Id::unlimit, 24}, 2, now); }},
        {"a present of lives shorter than those that run", true, 0, {}, 400,
         [&](UserData& r) { return economy::unexpected_present(r, {Present::Id::unlimit, 24}, 2, now); },
         [&](UserData& r) { r.set_hearts_info({.unlimit = HeartsInfo::Unlimit{now, 48h}}); }},
        {"coins bought", true, 0, {money}, 1150,
         [&](UserData& r) { return economy::credit(r, *config->shop_item("pendrake_money_1"), now); }},
        {"a bought spin", true, 0, {spin_info}, 400,
         [&](UserData& r) { return economy::credit(r, *config->shop_item("pendrake_spin"), now); }},
        {"a reset", true, 0, {levels_passed, score, stars_info}, 400,
         [&](UserData& r) { return economy::reset_game(r, config); }},
        {"a spin is checked", true, 0, {spin_info, money}, 400,
         [&](UserData& r) { return economy::check_spin(r, config, now, random); }},
    };
    // clang-format on
    for (const auto& test : cases) {
        // Each row gets its own record, so no row depends on those above it and the fixture's
        // record isn't touched.
        UserData fresh{config["init_user_data"].json()};
        fresh.set_hearts_info({.hearts = 5, .timestamp = now});
        // Calling an empty std::function throws, so rows without a preparation step have to be
        // skipped here.
        if (test.before) test.before(fresh);
        const economy::Change change = test.rule(fresh);
        EXPECT_EQ(change.success, test.success) << test.name;
        EXPECT_EQ(change.delta_money, test.delta_money) << test.name;
        EXPECT_THAT(change.keys, ElementsAreArray(test.keys)) << test.name;
        EXPECT_EQ(fresh.money(), test.money_after) << test.name;
    }
}

// The start leaves the five lives alone and notes the reserved one as a delta of -1. After the
// result and an update the delta is back at 0 with the count still 5, so a reserved life is
// neither lost nor added twice.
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
    // Read before the spin, so that the coins paid can be compared with the prize that the check
    // had drawn.
    const SpinWin win = record.spin_info().win.value();
    economy::spin(record, config, now, random);
    EXPECT_EQ(record.money(), 400 + win.amount);
    EXPECT_FALSE(record.spin_info().allow_spin);

    economy::credit(record, *config->shop_item("pendrake_spin"), now);
    // Only an hour has passed since the free spin, so it is the bought one that makes this check
    // allow another.
    economy::check_spin(record, config, now + 1h, random);
    EXPECT_TRUE(record.spin_info().allow_spin);
    economy::spin(record, config, now + 1h, random);
    EXPECT_FALSE(record.spin_info().paid);
    // The bought spin clears its paid mark but leaves the time of the last free one alone. The
    // wait therefore still runs from there: 24h - 1h = 23h.
    EXPECT_EQ(record.spin_info().last_free_spin, now);
    EXPECT_EQ(record.spin_info().timeout, 23h);
}

TEST_F(Economy, StarsOfADamagedRecordAreCountedWithinBoundsThatCannotOverflow) {
    // The values are planted in the JSON itself, past the setters. Null and "two" count as no
    // stars, and 2e300 is far beyond what an int can hold.
    record.json()["levels_passed"] = R"([{"stars": 3}, null, {"stars": "two"}, {"stars": 2e300}])"_json;
    record.json()["stars_info"] = R"({"20": {"stars_paid": 4, "users_gift": {"7": {"stars_collected": 2}}},
                                      "21": {"stars_paid": -1e300}, "22": "text"})"_json;
    // The bound holds for the total, not just for each entry: 3 stars plus an entry cut to the
    // limit would otherwise give 100,000,003, and 4 paid stars plus one cut to the negative limit
    // would give -99,999,996.
    constexpr int LIMIT = 100'000'000;
    EXPECT_EQ(economy::stars_earned(record), LIMIT);
    EXPECT_EQ(economy::stars_paid(record), -LIMIT);
    EXPECT_EQ(economy::stars_gift(record), 2);
}

}  // namespace
}  // namespace pendrake
