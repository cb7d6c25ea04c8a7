/*
 * Serves a windowless game on standard input and output: a Driver executes each line read and
 * answers with one line of JSON. main() takes the options; drive() builds the game, loops until
 * the input ends or an ending signal arrives, then drains the network and fails if progress was
 * not kept.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"
#include "engine/assets/bundle.h"
#include "engine/json.h"
#include "host/ending_signals.h"
#include "host/file_store.h"
#include "launch/options.h"

namespace pendrake {
namespace {

void drive(const Options& options, std::chrono::seconds clock, const std::filesystem::path& record) {
    const EndingSignals signals;
    Bundle bundle(Bundle::locate());
    const Startup startup = options.startup(bundle);
    FileStore store(options.store_file(startup.config));
    const std::uint64_t seed = options.random_seed();
    HeadlessGame game(bundle, store, startup,
                      {.seed = seed, .device_time = DeviceTime(clock), .data_dir = options.data_dir, .record = record});
    Driver driver(game, seed);
    // The signal is tested before each read, so a command under way still finishes and prints its
    // reply. The flush lets a program at the other end of a pipe see that reply before it sends
    // the next line.
    for (std::string line; !EndingSignals::received() && std::getline(std::cin, line);)
        std::cout << json_text(driver.execute(line)) << '\n' << std::flush;
    game.real_network.drain();
    // Progress that could not be kept is a failure, however the program was asked to end.
    if (const std::optional<std::string> lost = game.game_data().data_manager->unkept())
        throw std::runtime_error(*lost);
}

}  // namespace
}  // namespace pendrake

int main(int argc, char** argv) {
    CLI::App app("Runs Pendrake without a window: one command a line in, one line of JSON out.", "pendrake-drive");
    pendrake::Options options;
    options.add_to(app);
    std::int64_t clock = std::time(nullptr);
    app.add_option("--clock", clock, "The device clock at start, in Unix seconds")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{1} << 40));
    std::filesystem::path record;
    app.add_option("--record", record, "Mixes what is played, on the virtual clock, into this WAV file");
    // Captured by reference, since clock and record get their final values only when the command
    // line is parsed.
    return pendrake::run_program(app, argc, argv,
                                 [&] { pendrake::drive(options, std::chrono::seconds(clock), record); });
}
