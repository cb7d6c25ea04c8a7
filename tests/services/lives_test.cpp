/*
 * Follows lives through a session: reserved by a start, regrown with time, made unlimited, and
 * bought. A reserved life is kept as a negative delta beside the count, and a start looks at both.
 * Regrowth and the rest of an unlimited period are worked out by update_hearts, so tests that move
 * the clock call it before they look at the result.
 */
#include "services/session_fixture.h"

namespace pendrake {
namespace {

using Lives = SessionTest;

TEST_F(Lives, ALevelReservesALifeOnTheDeviceAndAWinGivesItBack) {
    // The stored record already has the reservation when the callback runs, so the save comes
    // before the news of it.
    utils.level_start([this](const RuleResult&) { EXPECT_EQ(stored()["hearts_info"]["delta"], -1); });
    EXPECT_EQ(user_data.hearts_info().hearts, 5);
    utils.level_finished({0, 2, 900});
    utils.update_hearts();
    EXPECT_EQ(user_data.hearts_info().hearts, 5);
    EXPECT_EQ(user_data.levels_passed(), 1);
}

TEST_F(Lives, ReservedLivesCountAgainstTheNextStart) {
    for (int life = 0; life < 5; ++life) EXPECT_TRUE(succeeds(&GameUtils::level_start));
    EXPECT_FALSE(succeeds(&GameUtils::level_start));
    // With lives switched off a start succeeds though none is left. It reserves nothing either, so
    // the delta stays at -5.
    game_data.config.set("hearts_data.available=false");
    EXPECT_TRUE(succeeds(&GameUtils::level_start));
    EXPECT_EQ(user_data.hearts_info().delta, -5);
}

// A life takes 30 minutes, and only time beyond a full period brings it: at exactly 30 minutes the
// count is still 3 with a timeout of 0, and a second later it is 4.
TEST_F(Lives, RegrowWithTheDeviceClock) {
    const struct {
        const char* name;
        int hearts;
        std::chrono::seconds since;
        int regrown_to;
        std::chrono::seconds timeout;
    } cases[] = {
        {"part of a period", 3, 10min, 3, 20min},
        {"exactly one period", 3, 30min, 3, 0s},
        {"a second more", 3, 30min + 1s, 4, 30min - 1s},
        {"enough to be full", 3, 61min, 5, 0s},
        {"a century", 0, 876'000h, 5, 0s},
        {"bought beyond the maximum", 8, 5h, 8, 0s},
        {"the clock was set back", 2, -5h, 2, 30min},
    };
    for (const auto& test : cases) {
        user_data.set_hearts_info({.hearts = test.hearts, .timestamp = now() - test.since});
        utils.update_hearts();
        const HeartsInfo info = user_data.hearts_info();
        EXPECT_EQ(info.hearts, test.regrown_to) << test.name;
        EXPECT_EQ(info.timeout, test.timeout) << test.name;
        // While lives are missing, the timestamp marks the start of the running period. After 10
        // minutes it stays at now + 20min - 30min, ten minutes ago. After 30min + 1s it moves to
        // one second ago. With the clock set back it becomes now, so the wait starts afresh.
        EXPECT_EQ(info.timestamp, info.hearts >= 5 ? now() : now() + test.timeout - 30min) << test.name;
    }
}

TEST_F(Lives, UnlimitedOnesCountFromTheFirstUpdateUntilTheyRunOut) {
    pass(876'000h);
    user_data.set_hearts_info({.timestamp = now(), .unlimit = HeartsInfo::Unlimit{now() - 1h, 24h}});
    // The period is running, but its remaining time hasn't been worked out yet. The start goes by
    // that, so it fails until the update sets 24h - 1h = 23h.
    EXPECT_FALSE(succeeds(&GameUtils::level_start));
    utils.update_hearts();
    EXPECT_EQ(user_data.hearts_info().unlimit->timeout, 23h);
    EXPECT_TRUE(succeeds(&GameUtils::level_start));
    EXPECT_EQ(user_data.hearts_info().delta, 0);

    // Exactly the remaining time: at the moment it reaches zero the lives are no longer unlimited.
    pass(23h);
    utils.update_hearts();
    EXPECT_FALSE(user_data.hearts_info().unlimited());
}

TEST_F(Lives, AreBoughtWithTheLastCoinAndBeyondTheMaximum) {
    const HeartItem five = game_data.config->heart_items.at(1);
    set_money(749);
    EXPECT_FALSE(succeeds(&GameUtils::buy_hearts, five));
    set_money(750);
    utils.buy_hearts(five, [](const RuleResult& result) { EXPECT_EQ(result.delta_money, -750); });
    EXPECT_EQ(user_data.money(), 0);
    EXPECT_EQ(user_data.hearts_info().hearts, 10);
}

TEST_F(Lives, AResultKeepsTheBestOfEachAndMayLeaveGaps) {
    utils.level_finished({2, 1, 900});
    utils.level_finished({2, 3, 500});
    utils.level_finished({2, 2, 100});
    // Stars and score are kept separately: 3 stars come from the second result, 900 points from
    // the first. Level 2 sits at index 2, with nulls for the levels not yet passed.
    EXPECT_EQ(user_data.json()["levels_passed"], R"([null, null, {"level_id": 2, "stars": 3, "score": 900}])"_json);
    EXPECT_EQ(utils.get_current_stars(), 3);
}

}  // namespace
}  // namespace pendrake
