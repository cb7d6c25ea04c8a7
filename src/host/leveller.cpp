#include "host/leveller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pendrake {
namespace {

/// The level is followed over four tenths of a second, as loudness is measured from moment to moment.
constexpr double FOLLOW = 1 / (0.4 * AUDIO_RATE);
/// Above the limit, four decibels more come out as one.
constexpr double SLOPE = 0.5 * (1 - 1 / 4.0);
constexpr double ATTACK = 1 / (0.05 * AUDIO_RATE);
constexpr double RELEASE = 1 / (0.6 * AUDIO_RATE);

}  // namespace

void Leveller::apply(std::span<AudioFrame> frames) {
    for (AudioFrame& frame : frames) {
        const double power = (frame.left * frame.left + frame.right * frame.right) / 2.0;
        power_ += (power - power_) * FOLLOW;
        const double wanted = power_ > LIMIT ? std::pow(LIMIT / power_, SLOPE) : 1.0;
        gain_ += (wanted - gain_) * (wanted < gain_ ? ATTACK : RELEASE);
        lowest_gain_ = std::min(lowest_gain_, gain_);
        frame.left *= static_cast<float>(gain_);
        frame.right *= static_cast<float>(gain_);
    }
}

double Leveller::take_deepest_cut_db() { return -20 * std::log10(std::exchange(lowest_gain_, gain_)); }

}  // namespace pendrake
