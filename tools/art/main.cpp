/*
 * Runs the three commands of the art tool. The sheet command renders straight from the sources and
 * leaves the bundle alone, while bake and clip first bake into the output folder, open the bundle
 * there and write its manifest. Both drawing commands fill one list of exhibits, which ends as a
 * single picture file; bake leaves that list empty and makes the clips instead. Failures travel as
 * exceptions up to the entry point, which prints them and exits with 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <sstream>

#include "baker.h"
#include "clip_preview.h"
#include "engine/files.h"

namespace pendrake::art {
namespace {

struct Options {
    fs::path out = "build/bundle";
    // The run puts default_cache() here before it parses the arguments, so this value is not the
    // default that the command line offers.
    fs::path cache = "build/cache";
    fs::path sheet;
    std::string clips;
    fs::path picture;
    std::vector<std::string> names;
    double scale = 1;
    bool grey = false;
    PreviewOptions preview;
};

fs::path default_cache() {
    if (const char* folder = std::getenv("XDG_CACHE_HOME")) return fs::path(folder) / "pendrake/art";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/pendrake/art";
    return "build/cache/art";
}

// Compares the wanted ids with the last part of a drawing's name. Without ids the whole sheet is
// drawn, and an id that matches nothing is passed over as long as another one matches.
std::vector<Exhibit> sheet_exhibits(const Sources& sources, const Options& options) {
    const fs::path name = sources.name_of(options.sheet);
    std::vector<Exhibit> exhibits;
    for (const Drawing& drawing : Sheets(sources).drawings(name)) {
        const std::string id = fs::path(drawing.name).filename();
        if (!options.names.empty() && std::ranges::count(options.names, id) == 0) continue;
        const std::clock_t start = std::clock();
        exhibits.push_back({id, Surface::render(drawing, options.scale)});
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        if (seconds >= 0.2) fmt::print("{}: {:.1f} s of processor time\n", drawing.name, seconds);
    }
    if (exhibits.empty()) throw DataError(name.string() + " has no such picture");
    return exhibits;
}

std::vector<Exhibit> clip_exhibits(Bundle& bundle, const Options& options) {
    std::vector<Exhibit> exhibits;
    std::istringstream names(options.clips);
    for (std::string name; std::getline(names, name, ',');) {
        std::ranges::move(preview_clip(bundle, name, options.scale, options.preview), std::back_inserter(exhibits));
    }
    return exhibits;
}

int run(int argc, char** argv) {
    Options options{.cache = default_cache()};
    CLI::App app("Bakes Pendrake's art, and shows it. Run it in the project's root.");
    app.require_subcommand(1);
    app.add_option("--out", options.out, "The bundle's folder");
    app.add_option("--cache", options.cache, "Where rendered pictures are kept");
    app.add_subcommand("bake", "Bakes what has changed, and checks every clip");

    CLI::App* sheet = app.add_subcommand("sheet", "Draws the pictures of a sheet");
    sheet->add_option("sheet", options.sheet)->required();
    sheet->add_option("--only", options.names, "The ids to draw")->delimiter(',');

    CLI::App* clip = app.add_subcommand("clip", "Bakes, and draws the frames of clips");
    clip->add_option("clips", options.clips, "Names joined by commas")->required();
    clip->add_option("--frames", options.preview.frames, "The frames to draw")->delimiter(',');
    clip->add_option("--every", options.preview.every, "Draw every so many frames");
    clip->add_option("--ticks", options.preview.ticks, "Let nested animations run for so many frames");
    clip->add_option("--text", options.preview.text, "Words for the empty text boxes");
    clip->add_flag("--stage", options.preview.stage, "Show the whole stage");
    clip->add_flag("--wide", options.preview.wide, "With the margins of a wide screen");
    clip->add_option("--at", options.preview.at, "Where the clip's origin stands")->delimiter(',')->expected(2);

    // Positional arguments are filled in the order in which they were added, so the picture's path
    // must be added after the sheet or the clips.
    for (CLI::App* command : {sheet, clip}) {
        command->add_option("picture", options.picture, "The PNG file to write")->required();
        command->add_option("--scale", options.scale, "Pixels a unit")->check(CLI::Range(0.05, 16.0));
        command->add_flag("--grey", options.grey, "Drain the colour");
    }
    // On a parse error or a call for help this macro returns from the function with CLI11's exit
    // code, so nothing below it runs.
    CLI11_PARSE(app, argc, argv);

    const Sources sources("art", options.cache);
    std::vector<Exhibit> exhibits;
    if (*sheet) {
        exhibits = sheet_exhibits(sources, options);
    } else {
        // The bundle is opened on the folder that the bake writes to, so the bake has to come
        // first.
        bake(sources, "embedded_content", options.cache, options.out);
        Bundle bundle(options.out);
        write_manifest(bundle, options.out);
        if (*clip) {
            exhibits = clip_exhibits(bundle, options);
        } else {
            // The results are dropped: making a clip is the check, and one that throws ends the
            // command with a failure.
            for (const std::string& name : bundle.clip_names()) bundle.make(name);
        }
    }
    if (!exhibits.empty())
        write_file(options.picture, contact_sheet(exhibits, options.grey).encode_for(options.picture));
    return 0;
}

}  // namespace
}  // namespace pendrake::art

int main(int argc, char** argv) {
    try {
        return pendrake::art::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pendrake-art: {}\n", error.what());
        return 1;
    }
}
