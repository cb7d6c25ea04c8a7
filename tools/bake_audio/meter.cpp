/*
 * Measures loudness and true peak through libebur128, and finds onsets and rough seams by looking
 * at the frames directly. Each loudness or true peak measurement makes its own Meter, whose mode
 * has to cover the figure asked for, and feeds it before asking.
 */
#include "meter.h"

#include <ebur128.h>

#include <limits>
#include <memory>
#include <span>

namespace bake_audio {
namespace {

class Meter {
public:
    explicit Meter(int mode) : state_(ebur128_init(2, SAMPLE_RATE, mode)) {}

    // The library reads interleaved floats, so a Frame must be just left followed by right. The
    // span must not be empty, as front() needs a frame.
    void feed(std::span<const Frame> frames) { ebur128_add_frames_float(get(), &frames.front().left, frames.size()); }
    ebur128_state* get() { return state_.get(); }

private:
    struct Destroy {
        void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
    };
    std::unique_ptr<ebur128_state, Destroy> state_;
};

}  // namespace

double integrated_loudness(const Waveform& waveform) {
    Meter meter(EBUR128_MODE_I);
    meter.feed(waveform);
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

double loudest_moment(const Waveform& waveform) {
    constexpr unsigned long WINDOW_MS = 200;
    const std::size_t hop = frames_in(0.025);
    Meter meter(EBUR128_MODE_M);
    double loudest = -std::numeric_limits<double>::infinity();
    // Measuring after each 25 ms slides the 200 ms window by an eighth of its length, so a short
    // blow is caught nearly centred.
    for (std::size_t first = 0; first < waveform.size(); first += hop) {
        meter.feed(std::span(waveform).subspan(first, std::min(hop, waveform.size() - first)));
        double loudness = 0;
        ebur128_loudness_window(meter.get(), WINDOW_MS, &loudness);
        loudest = std::max(loudest, loudness);
    }
    return loudest;
}

double true_peak(const Waveform& waveform) {
    Meter meter(EBUR128_MODE_TRUE_PEAK);
    meter.feed(waveform);
    double left = 0;
    double right = 0;
    ebur128_true_peak(meter.get(), 0, &left);
    ebur128_true_peak(meter.get(), 1, &right);
    return decibels_of(std::max(left, right));
}

float sample_peak(const Waveform& waveform) { return std::ranges::max(waveform, {}, &Frame::peak).peak(); }

std::size_t onset(const Waveform& waveform, double below_peak) {
    // A depth of 40 sets the threshold at a hundredth of the peak. In silence it is 0, which the
    // first frame meets.
    const double threshold = sample_peak(waveform) * gain_of(-below_peak);
    const auto first = std::ranges::find_if(waveform, [&](Frame frame) { return frame.peak() >= threshold; });
    return static_cast<std::size_t>(first - waveform.begin());
}

double seam_roughness(const Waveform& loop) {
    // The second difference: 0 on a straight line, large where the wave jumps or turns sharply.
    const auto bend_at = [&](std::size_t place) {
        Frame bend = loop[place % loop.size()] * -2;
        bend += loop[(place - 1) % loop.size()];
        bend += loop[(place + 1) % loop.size()];
        return bend.peak();
    };
    // Places count from the loop's size instead of 0, so stepping back does not go below zero
    // before the remainder wraps it.
    const std::size_t seam = loop.size();
    float nearby = 0;
    for (std::size_t distance = 1; distance < frames_in(0.02); ++distance) {
        nearby = std::max({nearby, bend_at(seam + distance), bend_at(seam - 1 - distance)});
    }
    return std::max(bend_at(seam - 1), bend_at(seam)) / nearby;
}

}  // namespace bake_audio
