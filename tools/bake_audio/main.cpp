/*
 * Reads the command line into Options, runs the bake and turns its outcome into the exit status. A
 * sound that fails inspection and a thrown exception both end in failure, the latter with its
 * message on stderr.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake.h"

int main(int argc, char** argv) try {
    bake_audio::Options options;
    CLI::App app("Renders Pendrake's scores and effects into the bundle.");
    app.add_option("--audio", options.audio, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The bundle")->required();
    app.add_option("--cache", options.cache, "Where rendered sounds are kept between bakes")->required();
    app.add_option("--sound-font", options.sound_font, "The General MIDI bank")->capture_default_str();
    app.add_flag("--report", options.report, "Print each sound's figures, and the notes that clash with their chords");
    // On --help or bad arguments this macro returns from main, so nothing is baked.
    CLI11_PARSE(app, argc, argv);
    return bake_audio::bake(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
