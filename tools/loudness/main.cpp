// Reads a recording of the game's mix, such as `pendrake-drive --record` writes, and prints its loudness over every
// window of three seconds (short-term loudness, EBU R 128), a tenth of a second apart.
//   pendrake-loudness FILE [--from S] [--to S] [--every S]
// The lines are `seconds LUFS` at the end of each window, where `--every` asks for them, and then the loudest window
// of the span with its end.

#include <ebur128.h>
#include <fmt/core.h>
#include <sndfile.hh>

#include <CLI/CLI.hpp>
#include <cmath>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app("Prints the short-term loudness of a recording", "pendrake-loudness");
    std::string path;
    double from = 0;
    double to = 1e9;
    double every = 0;
    app.add_option("file", path, "A WAV file")->required();
    app.add_option("--from", from, "Seconds at which the span of interest begins");
    app.add_option("--to", to, "Seconds at which it ends");
    app.add_option("--every", every, "Print a line this often, in seconds; 0 prints only the loudest");
    CLI11_PARSE(app, argc, argv);

    SndfileHandle file(path.c_str());
    if (file.error() != 0 || file.channels() != 2) {
        fmt::print(stderr, "{}: not a stereo sound file\n", path);
        return 2;
    }
    const auto rate = static_cast<unsigned long>(file.samplerate());
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, rate, EBUR128_MODE_S), [](ebur128_state* state) { ebur128_destroy(&state); });

    const std::size_t step = rate / 10;
    std::vector<float> block(step * 2);
    double loudest = -HUGE_VAL;
    double loudest_at = 0;
    double next_line = from;
    for (std::size_t frames = 0;;) {
        const sf_count_t read = file.readf(block.data(), static_cast<sf_count_t>(step));
        if (read <= 0) break;
        ebur128_add_frames_float(meter.get(), block.data(), static_cast<std::size_t>(read));
        frames += static_cast<std::size_t>(read);
        const double seconds = static_cast<double>(frames) / static_cast<double>(rate);
        if (seconds < from + 3 || seconds > to) continue;
        double lufs = -HUGE_VAL;
        ebur128_loudness_shortterm(meter.get(), &lufs);
        if (lufs > loudest) {
            loudest = lufs;
            loudest_at = seconds;
        }
        if (every > 0 && seconds + 1e-9 >= next_line + 3) {
            fmt::print("{:.1f} {:.1f}\n", seconds, lufs);
            next_line += every;
        }
    }
    fmt::print("loudest {:.1f} LUFS over the 3 s to {:.1f} s\n", loudest, loudest_at);
    return 0;
}
