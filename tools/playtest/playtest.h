#pragma once

#include <functional>

#include "bot/bot.h"
#include "engine/time.h"
#include "launch/options.h"

namespace pendrake {

struct PlaytestPlan {
    /// Of these, the levels file, the settings and the seed count.
    Options options;
    /// Level ids; both belong to the range.
    int first = 0;
    int last = std::numeric_limits<int>::max();
    int runs = 20;
    int jobs = 1;
    BotHabits habits;
};

/// What the runs of one level add up to.
struct LevelTally {
    int level_id = 0;
    int runs = 0;
    int wins = 0;
    int three_stars = 0;
    /// Over the runs that were won.
    int moves_left = 0;
    int stuck = 0;
    Duration virtual_time{};
};

using Progress = std::function<void(std::size_t done, std::size_t total)>;

/// Lets the bot play the match-3 levels of the range, each run as a player who has just come to that level. A run's
/// seed depends only on the plan's, the level and the run's number, so the result does not depend on the jobs.
std::vector<LevelTally> run_playtest(const PlaytestPlan& plan, const Progress& progress = {});

std::string to_csv(const std::vector<LevelTally>& tallies);

}  // namespace pendrake
