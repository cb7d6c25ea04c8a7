/*
 * Turns the command line into a PlaytestPlan, has run_playtest play it and prints the tallies as
 * CSV. The table goes to standard output and the progress bar to standard error, so redirecting
 * the table keeps it free of the bar.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "playtest/playtest.h"

namespace pendrake {
namespace {

// A lone number is a range of one: reading 5 reaches the end of the text, so last stays 5 and dash
// keeps its initial value. For 3-7 the first read stops at the dash, and the second takes the dash
// and the 7. Text such as 3:7, 7-3, 3- or 3-7x throws.
void read_range(PlaytestPlan& plan, const std::string& range) {
    std::istringstream text(range);
    char dash = '-';
    text >> plan.first;
    plan.last = plan.first;
    if (!text.eof()) text >> dash >> plan.last;
    if (text.fail() || !text.eof() || dash != '-' || plan.first < 0 || plan.last < plan.first) {
        throw std::invalid_argument("--only takes FIRST-LAST");
    }
}

// Multiplies before dividing, as done / total alone would be 0 until the end: 5 of 20 runs give 10
// marks, padded with dots to 40. The carriage return redraws the same line. The total must not be
// 0.
void draw_progress_bar(std::size_t done, std::size_t total) {
    constexpr std::size_t WIDTH = 40;
    fmt::print(stderr, "\r[{:.<{}}] {} of {} runs{}", std::string(WIDTH * done / total, '#'), WIDTH, done, total,
               done == total ? "\n" : "");
}

void add_options(CLI::App& app, PlaytestPlan& plan) {
    app.add_option("--levels", plan.options.levels, "Another levels file")->type_name("FILE");
    app.add_option_function<std::string>(
           "--only", [&plan](const std::string& range) { read_range(plan, range); },
           "The levels to play, counted from 0")
        ->type_name("FIRST-LAST");
    // The lower bound matters: run_playtest and to_csv both divide by the number of runs.
    app.add_option("--runs", plan.runs, "How often each level is played")->check(CLI::Range(1, 1'000'000));
    app.add_option("--seed", plan.options.seed, "Seeds all the runs");
    app.add_option("--jobs", plan.jobs, "How many cores to use")->check(CLI::Range(1, 1024));
    // The three style flags write the same field, so giving several does not mix the styles.
    app.add_flag_function(
        "--plain", [&plan](std::int64_t) { plan.habits.style = PlayStyle::plain; },
        "Plays as a plainer player: it weighs only what each move clears");
    app.add_flag_function(
        "--keen", [&plan](std::int64_t) { plan.habits.style = PlayStyle::keen; },
        "Plays as a plain player who works at what the targets still need");
    app.add_flag_function(
        "--casual", [&plan](std::int64_t) { plan.habits.style = PlayStyle::casual; },
        "Plays as a plain player who picks at random among its few best moves");
    app.add_option_function<int>(
           "--pace", [&plan](int pace) { plan.habits.pace = std::chrono::milliseconds(pace); },
           "The time from one swap to the next")
        ->type_name("MS")
        ->check(CLI::Range(1, 600'000));
    // Without this, one --set would also swallow the arguments after it; each setting needs its
    // own --set.
    app.add_option("--set", plan.options.settings, "Changes the configuration")
        ->type_name("KEY=JSON")
        ->allow_extra_args(false);
}

}  // namespace
}  // namespace pendrake

int main(int argc, char** argv) {
    using namespace pendrake;
    CLI::App app("Lets the bot play every match-3 level, and prints how it fared as CSV.", "pendrake-playtest");
    // hardware_concurrency may return 0 when the count is unknown, which would leave no workers.
    PlaytestPlan plan{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U))};
    add_options(app, plan);
    return run_program(app, argc, argv, [&] {
        // An empty Progress makes run_playtest skip the reports.
        fmt::print("{}", to_csv(run_playtest(plan, isatty(STDERR_FILENO) ? draw_progress_bar : Progress())));
    });
}
