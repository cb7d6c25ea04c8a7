#include <CLI/CLI.hpp>

#include "engine/assets/bundle.h"
#include "engine/display/stage.h"
#include "engine/random.h"
#include "host/curl_http.h"
#include "host/file_store.h"
#include "host/sdl_audio.h"
#include "host/window.h"
#include "launch/options.h"

namespace pendrake {
namespace {

void add_window_options(CLI::App& app, WindowSettings& settings) {
    using Renderer = WindowSettings::Renderer;
    const std::map<std::string, Renderer> renderers{
        {"auto", Renderer::automatic}, {"gpu", Renderer::gpu}, {"software", Renderer::software}};
    app.add_option_function<std::string>(
           "--renderer", [&settings, renderers](const std::string& name) { settings.renderer = renderers.at(name); },
           "What draws the game")
        ->check(CLI::IsMember(renderers));
    app.add_option("--width", settings.width, "The window's width at start")->check(CLI::Range(320, 8192));
    app.add_option("--height", settings.height, "The window's height at start")->check(CLI::Range(240, 8192));
}

void play(const Options& options, WindowSettings window_settings) {
    Bundle bundle(Bundle::locate());
    const Startup startup = options.startup(bundle);
    FileStore store(options.store_file(startup.config));
    window_settings.title = startup.config->game_name;
    Window window(window_settings, bundle.root(), options.data_dir);

    Scheduler scheduler;
    Stage stage(scheduler);
    Random random(options.random_seed());
    SdlAudio audio;
    CurlHttp http;
    const Main shell({scheduler, stage, random, bundle, audio, store, http, window}, startup);
    window.run(scheduler, stage, http);
    http.drain();
}

}  // namespace
}  // namespace pendrake

int main(int argc, char** argv) {
    CLI::App app("Pendrake: light the lanterns of Gourdlight again.", "pendrake");
    pendrake::Options options;
    pendrake::WindowSettings window_settings;
    options.add_to(app);
    pendrake::add_window_options(app, window_settings);
    return pendrake::run_program(app, argc, argv, [&] { pendrake::play(options, window_settings); });
}
