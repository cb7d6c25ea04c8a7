#include "host/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pendrake {
namespace {

/// A reduction is let go over about a tenth of a second.
constexpr double RELEASE = 1 - 10.0 / AUDIO_RATE;
constexpr double NEGLIGIBLE = 1e-6;

}  // namespace

void Limiter::apply(std::span<AudioFrame> frames) {
    for (AudioFrame& frame : frames) {
        follow(std::max(std::abs(frame.left), std::abs(frame.right)));
        // The mean over the look-ahead has reached a peak's full reduction by the time that the peak leaves the line.
        const auto gain = static_cast<float>(1 - reduction_sum_ / LOOK_AHEAD);
        const Waiting leaving = waiting_[oldest_];
        waiting_[oldest_] = {frame, reduction_};
        oldest_ = (oldest_ + 1) % LOOK_AHEAD;
        reduction_sum_ += reduction_ - leaving.reduction;
        frame = {leaving.frame.left * gain, leaving.frame.right * gain};
    }
}

double Limiter::take_deepest_cut_db() { return -20 * std::log10(1 - std::exchange(deepest_, 0.0)); }

void Limiter::follow(float peak) {
    if (peak > CEILING) {
        reduction_ = std::max(reduction_, 1.0 - CEILING / peak);
        deepest_ = std::max(deepest_, reduction_);
        hold_ = LOOK_AHEAD;
    } else if (hold_ > 0) {
        --hold_;
    } else {
        reduction_ = reduction_ > NEGLIGIBLE ? reduction_ * RELEASE : 0;
    }
}

}  // namespace pendrake
