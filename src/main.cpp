/*
 * Starts the game from the command line. The options are parsed into two structures, a store for
 * the player's record is opened, and the window runs with the services built around it. If the
 * folder refuses the store, the game still opens on one in memory so that it can show the failure,
 * and the refusal is thrown once the window is done. Errors leave as exceptions through play().
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/assets/bundle.h"
#include "engine/display/stage.h"
#include "engine/random.h"
#include "host/curl_http.h"
#include "host/ending_signals.h"
#include "host/file_store.h"
#include "host/headless.h"
#include "host/sdl_audio.h"
#include "host/window.h"
#include "launch/options.h"
#include "shell/services/data_manager.h"

namespace pendrake {
namespace {

// The options write into `settings` while the command line is parsed, which is after this function
// has returned, so it has to live until then.
void add_window_options(CLI::App& app, WindowSettings& settings) {
    using Renderer = WindowSettings::Renderer;
    const std::map<std::string, Renderer> renderers{
        {"auto", Renderer::automatic}, {"gpu", Renderer::gpu}, {"software", Renderer::software}};
    // The map is captured by copy, because the callback outlives this function. The check turns
    // unknown names away first, so at() finds its key.
    app.add_option_function<std::string>(
           "--renderer", [&settings, renderers](const std::string& name) { settings.renderer = renderers.at(name); },
           "What draws the game")
        ->check(CLI::IsMember(renderers));
    app.add_option("--width", settings.width, "The window's width at start")->check(CLI::Range(320, 8192));
    app.add_option("--height", settings.height, "The window's height at start")->check(CLI::Range(240, 8192));
}

// The order of the locals matters. They are destroyed from the last to the first, so the shell
// goes before the services that it was given.
void run_window(const Options& options, WindowSettings window_settings, const Startup& startup, Store& store) {
    Bundle bundle(Bundle::locate());
    window_settings.title = startup.config->game_name;
    Window window(window_settings, bundle.root(), options.data_dir);

    Scheduler scheduler;
    Stage stage(scheduler);
    Random random(options.random_seed());
    SdlAudio audio;
    CurlHttp http;
    Main shell({scheduler, stage, random, bundle, audio, store, http, window}, startup);
    // Declared after the shell that its callback reads, and therefore gone before it.
    const LastWords save_first([&shell] {
        if (const auto lost = shell.game_data().data_manager->unkept()) fmt::print(stderr, "pendrake: {}\n", *lost);
    });
    window.run(scheduler, stage, http);
    // The requests are drained before the last look at what could not be kept.
    http.drain();
    // Progress that could not be kept is a failure, however the window was closed.
    if (const std::optional<std::string> lost = shell.game_data().data_manager->unkept())
        throw std::runtime_error(*lost);
}

/// A folder that cannot keep the record is told in the window as well, and the game goes no further.
void play(const Options& options, const WindowSettings& window_settings) {
    // Made first, so it is still there while the store and the window are being taken down.
    const EndingSignals signals;
    Bundle bundle(Bundle::locate());
    Startup startup = options.startup(bundle);
    std::optional<StoreError> refused;
    std::unique_ptr<Store> store;
    try {
        store = std::make_unique<FileStore>(options.store_file(startup.config));
    } catch (const StoreError& error) {
        // Kept for the end, while the startup carries the same fault and folder to the shell.
        refused = error;
        startup.refused_store = SaveFailure{error.fault, error.folder};
        store = std::make_unique<MemoryStore>();
    }
    try {
        run_window(options, window_settings, startup, *store);
    } catch (const std::exception&) {
        // The refused folder came first, so it is reported in place of whatever else went wrong in
        // the window.
        if (refused) throw *refused;
        throw;
    }
    // A window that closed normally still ends in the error, since the record was held in memory.
    if (refused) throw *refused;
}

}  // namespace
}  // namespace pendrake

int main(int argc, char** argv) {
    CLI::App app("Pendrake: light the lanterns of Gourdlight again.", "pendrake");
    pendrake::Options options;
    pendrake::WindowSettings window_settings;
    options.add_to(app);
    pendrake::add_window_options(app, window_settings);
    // Both structures are captured by reference, so play() sees the values that parsing has put in
    // them.
    return pendrake::run_program(app, argc, argv, [&] { pendrake::play(options, window_settings); });
}
