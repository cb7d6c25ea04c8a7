#include "campaign/campaign.h"
#include "playtest/playtest.h"

namespace pendrake {
namespace {

constexpr int LEVELS_PER_DISTRICT = 25;
/// Even the hardest level, won one time in three, is lost so often in a row only once in millions of tries.
constexpr int MAX_RUNS = 40;

LevelTally play(int level_id, int runs) {
    return run_playtest({.options = {.seed = 1}, .first = level_id, .last = level_id, .runs = runs}).front();
}

class District : public testing::TestWithParam<int> {};

TEST_P(District, HasOnlyLevelsThatTheBotWinsAndIsNeverStuckIn) {
    const int first = GetParam() * LEVELS_PER_DISTRICT;
    const PlaytestPlan plan{.options = {.seed = 1}, .first = first, .last = first + LEVELS_PER_DISTRICT - 1, .runs = 3};
    for (LevelTally tally : run_playtest(plan)) {
        if (tally.wins == 0) tally = play(tally.level_id, MAX_RUNS);
        EXPECT_GT(tally.wins, 0) << "level " << tally.level_id + 1;
        EXPECT_EQ(tally.stuck, 0) << "level " << tally.level_id + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, District, testing::Range(0, 10));

}  // namespace
}  // namespace pendrake
