/*
 * Plays many independent headless games on several threads and adds up the results by level.
 * run_playtest reads the data once, picks the match-3 levels and numbers all the runs; its workers
 * draw those numbers from a shared counter, play each run with play_once and add the outcome under
 * a lock. Seeds come from the level and the run, not from the worker, so the order of the work
 * does not affect the sums.
 */
#include "playtest/playtest.h"

#include <atomic>
#include <future>
#include <mutex>

#include "bot/bot.h"
#include "engine/assets/bundle.h"
#include "engine/log.h"
#include "launch/headless_game.h"
#include "level/game_play.h"
#include "shell/game.h"

namespace pendrake {
namespace {

// Leaves level_id alone, which workers read without the lock. A new field in LevelTally must be
// added here too.
void add(LevelTally& sum, const LevelTally& more) {
    sum.runs += more.runs;
    sum.wins += more.wins;
    sum.three_stars += more.three_stars;
    sum.moves_left += more.moves_left;
    sum.stuck += more.stuck;
    sum.virtual_time += more.virtual_time;
}

// Scrambles after each step. With a plain sum, run 2 of level 1 would share its seed with run 1 of
// level 2.
std::uint64_t seed_of(std::uint64_t plan_seed, int level_id, int run) {
    return Random(Random(Random(plan_seed).bits() + level_id).bits() + run).bits();
}

/// Goes straight into the level, before the map can tell a story.
void enter_level(HeadlessGame& game, int level_id) {
    game.wait_until([&] { return game.main.game() != nullptr; }, 10s);
    // Records a result for each earlier level: entering level 3 fills in 0, 1 and 2, and level 0
    // needs none.
    for (int passed = 0; passed < level_id; ++passed) game.game_data().user_data.set_level_result({passed, 3, 0});
    game.game().show_scene({.scene_id = SceneId::GAMEPLAY, .level_id = level_id});
}

// The store is new for each run, so no progress passes from one run to the next.
LevelTally play_once(Bundle& bundle, const Startup& startup, int level_id, std::uint64_t seed, BotHabits habits) {
    MemoryStore store;
    HeadlessGame game(bundle, store, startup, {.seed = seed});
    enter_level(game, level_id);
    // The inverted seed gives the bot a different seed from the game's, while still depending only
    // on the run.
    Random chance(~seed);
    Bot bot(game, chance, habits);
    const Bot::Outcome outcome = bot.play();
    const bool won = outcome == Bot::Outcome::won;
    // A run counts as stuck when the bot neither won nor lost.
    return {.runs = 1,
            .wins = won,
            .three_stars = won && game.game().game_play().left_panel().get_stars() == 3,
            .moves_left = won ? bot.moves_left() : 0,
            .stuck = !won && outcome != Bot::Outcome::lost,
            .virtual_time = game.scheduler.now()};
}

/// Every game starts from the one reading of the data files.
Startup shared_startup(Options options) {
    // Either would open a dialog over the level.
    options.settings.insert(options.settings.begin(), {"time_limited_offer.available=false", "unexpected_present={}"});
    Startup startup = options.startup(Bundle(Bundle::locate()));
    // The capture reads the tables once, before the assignment replaces the reader. Later calls
    // return a copy and ignore the Config they are given.
    startup.read_tables = [tables = startup.read_tables(startup.config)](const Config&) { return tables; };
    return startup;
}

std::vector<LevelTally> levels_to_play(const PlaytestPlan& plan, const Levels& levels) {
    std::vector<LevelTally> tallies;
    // The bound on the size cuts a range that runs past the last level, and ends the loop before
    // id could overflow at the default last.
    for (int id = plan.first; id <= plan.last && id < std::ssize(levels); ++id) {
        if (levels[id]->is_match3()) tallies.push_back({.level_id = id});
    }
    return tallies;
}

}  // namespace

std::vector<LevelTally> run_playtest(const PlaytestPlan& plan, const Progress& progress) {
    const Startup startup = shared_startup(plan.options);
    std::vector<LevelTally> tallies = levels_to_play(plan, startup.read_tables(startup.config).levels);
    const std::size_t total = tallies.size() * plan.runs;
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::mutex reporting;

    const auto work = [&] {
        Bundle bundle(Bundle::locate());
        // Each number is handed out once. With 20 runs per level, job 45 is run 5 of the third
        // tally.
        for (std::size_t job = next++; job < total; job = next++) {
            LevelTally& tally = tallies[job / plan.runs];
            const auto seed = seed_of(plan.options.seed.value_or(1), tally.level_id, static_cast<int>(job % plan.runs));
            const LevelTally run = play_once(bundle, startup, tally.level_id, seed, plan.habits);
            // Several workers may be on the same level. The lock guards the sums and done, and
            // keeps progress calls from overlapping.
            const std::lock_guard lock(reporting);
            add(tally, run);
            if (progress) progress(++done, total);
        }
    };
    std::vector<std::future<void>> workers(plan.jobs);
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Waits for the worker, and rethrows here what it threw.
    for (auto& worker : workers) worker.get();
    return tallies;
}

std::string to_csv(const std::vector<LevelTally>& tallies) {
    std::string csv = "level_id,runs,win_rate,three_star_rate,mean_moves_left,stuck,virtual_seconds\n";
    for (const LevelTally& tally : tallies) {
        // Needs at least one run per tally. With 20 runs, 15 wins and 60 moves left, the win rate
        // is 0.750 and the mean 4.00; without wins the mean prints as 0.00. The time is the sum
        // over the runs.
        csv +=
            fmt::format("{},{},{:.3f},{:.3f},{:.2f},{},{:.0f}\n", tally.level_id, tally.runs,
                        1.0 * tally.wins / tally.runs, 1.0 * tally.three_stars / tally.runs,
                        1.0 * tally.moves_left / std::max(tally.wins, 1), tally.stuck, to_seconds(tally.virtual_time));
    }
    return csv;
}

}  // namespace pendrake
