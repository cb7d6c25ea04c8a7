/*
 * Makes sound effects sample by sample from a patch. synthesise spreads the events over time and
 * varies them, and add_event renders each into the common waveform. There the chosen source
 * supplies a fresh generator, which is called with the state of the moment and shaped by the
 * envelope. Generators own their filters and change them as they run, so an event needs its own
 * and must call it in order of time.
 */
#include "synthesiser.h"

#include <array>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "filter.h"
#include "harmony.h"

namespace bake_audio {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// The state of one event at the sample being made.
struct Moment {
    double progress;  ///< From 0 to 1.
    double cycles;    ///< Of the pitch, since the event began.
    // Pitch and band are in hertz, with the event's shift and the vibrato already applied.
    double pitch;
    double band;
    double noise;
};

using Generator = std::function<double(const Moment&)>;
using Source = std::function<Generator(const Patch&)>;

/// A sawtooth whose edge is rounded over two samples, which keeps it from aliasing.
double sawtooth(const Moment& moment) {
    // At the edge itself the correction is 1, which brings both sides to 0 instead of jumping from
    // 1 to -1. With a step of 0.01 and a phase of 0.005 the result is 0.01 - 1 + 0.25 = -0.74.
    const double phase = moment.cycles - std::floor(moment.cycles);
    const double step = moment.pitch / SAMPLE_RATE;
    const double after_edge = std::max(0.0, 1 - phase / step);
    const double before_edge = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after_edge * after_edge - before_edge * before_edge;
}

double white_noise(const Moment& moment) { return moment.noise; }

/// An input heard through a swept filter, with a second stage that takes the hiss off its top.
Source filtered(double (*input)(const Moment&), double Filter::Output::*output) {
    return [=](const Patch& patch) -> Generator {
        // The filters are captured by value, so they start afresh for each event. They are tuned
        // again at every sample because the band may move.
        return [=, q = patch.q, filter = Filter(), top = Filter()](const Moment& moment) mutable {
            filter.tune(moment.band, q);
            top.tune(moment.band * 2.5, 0.7);
            return top.pass(filter.pass(input(moment)).*output).low;
        };
    };
}

Generator round_tone(const Patch& /*patch*/) {
    return [](const Moment& moment) {
        const double angle = TURN * moment.cycles;
        return std::sin(angle) + 0.3 * std::sin(2 * angle) + 0.1 * std::sin(3 * angle);
    };
}

/// A breathy sawtooth through the three resonances of a mouth that moves from vowel to vowel.
Generator voice(const Patch& patch) {
    static const std::map<char, std::array<double, 3>> FORMANTS = {
        {'a', {780, 1200, 2600}}, {'e', {520, 1850, 2550}}, {'i', {300, 2250, 3000}},
        {'o', {470, 820, 2600}},  {'u', {320, 720, 2400}},  {'m', {240, 330, 1000}},
    };
    static constexpr std::array WEIGHTS = {1.0, 0.7, 0.3};
    // One path for each resonance, begun without points so that the vowels supply them all. For
    // "ao" the first runs from 780 to 470.
    std::vector<Path> formants(WEIGHTS.size(), Path(std::vector<double>()));
    for (const char vowel : patch.vowels) {
        if (!FORMANTS.contains(vowel)) throw std::invalid_argument("the vowels are a, e, i, o, u and m");
        for (std::size_t i = 0; i < formants.size(); ++i) {
            // A larger throat lowers the resonances: 1.2 turns 780 into 650.
            formants[i].points.push_back(FORMANTS.at(vowel)[i] / patch.throat);
        }
    }
    return [formants, filters = std::array<Filter, 3>()](const Moment& moment) mutable {
        const double breath = sawtooth(moment) + 0.25 * moment.noise;
        double sum = 0;
        for (std::size_t i = 0; i < filters.size(); ++i) {
            filters[i].tune(formants[i].at(moment.progress), 7);
            sum += WEIGHTS[i] * filters[i].pass(breath).band;
        }
        return sum;
    };
}

struct Mode {
    double ratio;
    double weight;
    // Over the whole event, not per second: a decay of 3 leaves exp(-3), about 5 percent, at the
    // end whatever the length.
    double decay;
};

/// A struck body: inharmonic modes that die away at their own rates, and the click of the blow.
Source struck(const std::vector<Mode>& modes, double click) {
    return [=](const Patch& patch) -> Generator {
        // Copies the modes, since the list handed to struck is gone by the time the generator
        // runs.
        return [=, length = patch.length, blow = Filter()](const Moment& moment) mutable {
            constexpr double BLOW_TIME = 0.004;
            constexpr double HIGHEST_MODE = 14000;
            blow.tune(std::min(moment.pitch * 3, 7000.0), 1);
            // Progress times length is the time in seconds, so the click fades at the same speed
            // in long and short events.
            double sum = click * blow.pass(moment.noise).band * std::exp(-moment.progress * length / BLOW_TIME);
            for (const Mode& mode : modes) {
                // Stopping here relies on the modes being listed by rising ratio. Wood at 4000
                // hertz sounds its first three, as the fourth would lie at 15600.
                if (moment.pitch * mode.ratio > HIGHEST_MODE) break;
                sum +=
                    mode.weight * std::sin(TURN * moment.cycles * mode.ratio) * std::exp(-mode.decay * moment.progress);
            }
            return sum;
        };
    };
}

// Holds makers of generators, not generators, so one entry can serve many events. The close pairs
// in glass and metal beat against each other: at 500 hertz, 1 and 1.004 do so twice a second.
const std::map<std::string, Source> SOURCES = {
    {"noise", filtered(white_noise, &Filter::Output::band)},
    {"rumble", filtered(white_noise, &Filter::Output::low)},
    {"buzz", filtered(sawtooth, &Filter::Output::band)},
    {"tone", round_tone},
    {"voice", voice},
    {"wood", struck({{1, 1, 3}, {1.58, 0.6, 5}, {2.57, 0.55, 7}, {3.9, 0.35, 10}, {5.6, 0.2, 14}}, 2.5)},
    {"stone", struck({{1, 1, 5}, {1.31, 0.9, 6}, {1.83, 0.8, 7}, {2.41, 0.7, 8}, {3.37, 0.5, 9}, {4.7, 0.4, 11}}, 4)},
    {"glass", struck({{1, 1, 2}, {1.004, 0.4, 2}, {2.32, 0.4, 4}, {4.25, 0.2, 8}, {6.63, 0.08, 13}}, 0.6)},
    {"metal",
     struck({{1, 1, 2}, {1.007, 0.5, 2}, {1.73, 0.7, 2.5}, {2.33, 0.6, 3}, {3.91, 0.4, 5}, {5.2, 0.2, 7}}, 1.5)},
};

double envelope(const Patch& patch, double time) {
    constexpr double RELEASE = 0.004;
    const double rise = std::sin(TURN / 4 * std::min(time / patch.attack, 1.0));
    // The share of the time after the attack that has passed. Halfway, a fall of 2 leaves 0.5
    // squared, a quarter; a fall of 0 holds the level.
    const double spent = std::clamp((time - patch.attack) / (patch.length - patch.attack), 0.0, 1.0);
    // Without tremolo the cosine stays at 1 and so does the flutter; otherwise it swings between 1
    // and 0.16.
    const double flutter = 0.58 + 0.42 * std::cos(TURN * patch.tremolo * time);
    // The last factor runs down to 0 over the final 4 milliseconds, so that even a held sound ends
    // without a click.
    return rise * rise * std::pow(1 - spent, patch.fall) * flutter * std::min((patch.length - time) / RELEASE, 1.0);
}

struct Event {
    double start;
    // In semitones, whereas the gain is a plain factor.
    double shift;
    double gain;
    double pan;
};

void add_event(const Patch& patch, const Event& event, Chance& chance, Waveform& waveform) {
    // The source must be a known one, which is_synthesised can tell beforehand; otherwise at
    // throws.
    Generator generator = SOURCES.at(patch.source)(patch);
    const std::size_t first = frames_in(event.start);
    const std::size_t count = frames_in(patch.length);
    // Grows the waveform but does not shorten it, as an earlier event may end later than this one.
    waveform.resize(std::max(waveform.size(), first + count));
    double cycles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = seconds_of(i);
        const double progress = time / patch.length;
        const double shift = event.shift + patch.wobble * std::sin(TURN * patch.vibrato * time);
        const Moment moment{progress, cycles, frequency_of(patch.pitch.at(progress) + shift),
                            frequency_of(patch.band.at(progress) + shift), chance.within(1)};
        const auto sample = static_cast<float>(generator(moment) * envelope(patch, time) * event.gain);
        waveform[first + i] += panned({sample, sample}, event.pan);
        // Adding up cycles keeps the wave continuous while the pitch glides; multiplying the
        // current pitch by the time would make its phase jump.
        cycles += moment.pitch / SAMPLE_RATE;
    }
}

}  // namespace

bool is_synthesised(const std::string& source) { return SOURCES.contains(source); }

Waveform synthesise(const Patch& patch, Chance& chance) {
    Waveform waveform;
    // At least 1, so that a single event does not divide by zero. Five events over 2 seconds have
    // 4 gaps and start 0.5 seconds apart.
    const double gaps = std::max(patch.times - 1, 1);
    // Events scattered in pitch are also scattered in time, strength and place, as falling pieces are.
    const double disorder = std::min(patch.scatter / 4, 1.0);
    for (int i = 0; i < patch.times; ++i) {
        const double progress = i / gaps;
        // The first event stays at 0, so none can start before the waveform. For the others the
        // slip is a fraction of a gap.
        const double slip = i == 0 ? 0 : chance.within(0.45 * disorder) / gaps;
        // Climb, in semitones, and fade, in decibels, build up with progress, so the last event
        // gets them in full. The braces fix the order of the random draws from left to right.
        const Event event{(progress + slip) * patch.over, progress * patch.climb + chance.within(patch.scatter),
                          gain_of(progress * patch.fade + chance.within(3 * disorder)), chance.within(0.6 * disorder)};
        add_event(patch, event, chance, waveform);
    }
    return waveform;
}

}  // namespace bake_audio
