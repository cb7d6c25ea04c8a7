/*
 * Measures how far a held note strays from its key by testing candidate pitches around it. The
 * note is folded to mono under a window, harmonic_power rates each candidate, and the ratings
 * become a weighted mean offset in semitones.
 */
#include "tuner.h"

#include <array>
#include <numbers>
#include <utility>

#include "harmony.h"

namespace bake_audio {
namespace {

constexpr int REACH_IN_CENTS = 60;
constexpr int STEP_IN_CENTS = 5;
constexpr std::size_t HARMONICS = 4;

/// The power at a frequency and its first overtones, by Goertzel's recurrence.
double harmonic_power(const std::vector<double>& samples, double frequency) {
    struct Resonator {
        double feedback = 0;
        double last = 0;
        double earlier = 0;
    };
    std::array<Resonator, HARMONICS> resonators;
    double overtone = 0;
    for (Resonator& resonator : resonators) {
        overtone += frequency;
        resonator.feedback = 2 * std::cos(2 * std::numbers::pi * overtone / SAMPLE_RATE);
    }
    for (const double sample : samples) {
        for (auto& [feedback, last, earlier] : resonators) {
            // The new value is computed from both old ones before exchange puts it in last and
            // passes the old last to earlier.
            earlier = std::exchange(last, sample + feedback * last - earlier);
        }
    }
    double power = 0;
    for (const auto& [feedback, last, earlier] : resonators) {
        power += last * last + earlier * earlier - feedback * last * earlier;
    }
    return power;
}

}  // namespace

double mistuning(const Waveform& note, int key) {
    std::vector<double> windowed;
    for (const Frame& frame : note) {
        // The half-sine window is zero at the start and full half way, so the note's abrupt ends
        // don't blur the spectrum.
        const double progress = seconds_of(windowed.size()) / seconds_of(note.size());
        windowed.push_back((frame.left + frame.right) * std::sin(std::numbers::pi * progress));
    }
    // A vibrato or a section of players has no single peak; the ear hears the middle of the spread.
    double moment = 0;
    double total = 0;
    for (int cents = -REACH_IN_CENTS; cents <= REACH_IN_CENTS; cents += STEP_IN_CENTS) {
        const double weight = std::pow(harmonic_power(windowed, frequency_of(key + cents / 100.0)), 1.5);
        moment += weight * cents / 100;
        total += weight;
    }
    // Weights of 1 at 0 cents and 3 at 20 cents give 0.6 / 4 = 0.15. An empty or silent note has
    // no weight, and counts as in tune.
    return total > 0 ? moment / total : 0;
}

}  // namespace bake_audio
