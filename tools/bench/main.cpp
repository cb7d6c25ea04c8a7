/*
 * Plays each bench scene in a headless game and prints one JSON line with its frame times. bench
 * prepares the player's configuration once, then measure builds a fresh game and Screen for every
 * scene, so that none inherits the state of another. The bare renderer's time and the peak memory
 * of the process complete the report.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "engine/assets/bundle.h"
#include "engine/json.h"
#include "engine/render/damage.h"
#include "engine/render/view.h"
#include "floor.h"
#include "launch/options.h"
#include "scenes.h"
#include "stopwatch.h"

namespace pendrake {
namespace {

constexpr int FRAMES = 20 * FRAME_RATE;

/// Draws as the window does without a GPU, into memory.
class Screen {
public:
    // The damage is found by comparing with what earlier calls drew, so one Screen must stay with
    // one run of frames and keep its bitmap between them.
    void draw(const Stage& stage) {
        const std::vector<Blit> blits = view_.frame(stage.root(), rasterizer_);
        paint(PixelView::of(pixels_), blits, damage_.compare(blits, view_.target()));
    }
    const Bitmap& pixels() const { return pixels_; }

private:
    View view_{1024, 768};
    Bitmap pixels_{1024, 768, true};
    Rasterizer rasterizer_;
    Damage damage_;
};

double rounded(double value) { return std::round(value * 1000) / 1000; }

nlohmann::ordered_json measure(const BenchScene& scene, Bundle& bundle, const Startup& startup,
                               const std::filesystem::path& shots) {
    MemoryStore store;
    HeadlessGame game(bundle, store, startup, {});
    game.wait(1s);
    scene.enter(game);
    Screen screen;
    // The first picture has nothing before it to compare with, so it is drawn ahead of the timing.
    screen.draw(game.stage);

    Stopwatch stopwatch;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The input is given outside the stopwatch. Only the game's step to its next frame and the
        // drawing count.
        scene.play(game, frame);
        stopwatch.time([&] {
            game.scheduler.run_until(game.scheduler.next_frame_time());
            screen.draw(game.stage);
        });
        // Pictures are taken at frames 50, 250, 450 and so on, after the timing, so that writing
        // them adds nothing to the figures.
        if (!shots.empty() && frame % 200 == 50)
            write_png(screen.pixels(), shots / fmt::format("{}-{}.png", scene.name, frame));
    }
    return {{"frame_ms_p50", rounded(stopwatch.percentile(50))}, {"frame_ms_p99", rounded(stopwatch.percentile(99))}};
}

void bench(const std::string& only, const std::filesystem::path& shots) {
    Bundle bundle(Bundle::locate());
    Startup startup = Options().startup(bundle);
    prepare_player(startup.config);

    nlohmann::ordered_json report;
    for (const BenchScene& scene : bench_scenes()) {
        // A name that matches no scene leaves just the floor and the memory in the report.
        if (only.empty() || only == scene.name) report[scene.name] = measure(scene, bundle, startup, shots);
    }
    report["floor_ms"] = rounded(measure_floor());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the peak of the whole process, so it covers all scenes
    // run so far.
    report["peak_rss_mb"] = usage.ru_maxrss / 1024;
    fmt::print("{}\n", report.dump());
}

}  // namespace
}  // namespace pendrake

int main(int argc, char** argv) {
    CLI::App app("Times fixed scenes of Pendrake, drawn on the processor at 1024 × 768.", "pendrake-bench");
    std::string only;
    std::filesystem::path shots;
    app.add_option("--only", only, "One scene: map, board, storm, hidden or dialog");
    app.add_option("--shots", shots, "A folder for pictures of what was measured")->check(CLI::ExistingDirectory);
    return pendrake::run_program(app, argc, argv, [&] { pendrake::bench(only, shots); });
}
