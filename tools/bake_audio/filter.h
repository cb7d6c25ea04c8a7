#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "waveform.h"

namespace bake_audio {

/// A state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    void tune(double frequency, double q) {
        warp_ = std::tan(std::numbers::pi * std::min(frequency / SAMPLE_RATE, 0.45));
        damping_ = 1 / q;
    }

    Output pass(double input) {
        const double high = (input - (warp_ + damping_) * band_state_ - low_state_) / (1 + warp_ * (warp_ + damping_));
        const double band = band_state_ + warp_ * high;
        const double low = low_state_ + warp_ * band;
        band_state_ = band + warp_ * high;
        low_state_ = low + warp_ * band;
        return {low, band * damping_, high};
    }

private:
    double warp_ = 0;
    double damping_ = 1;
    double band_state_ = 0;
    double low_state_ = 0;
};

/// Replaces a waveform with one output of a gentle filter at that frequency.
inline void keep_only(double Filter::Output::*output, double frequency, Waveform& waveform) {
    for (float Frame::*channel : {&Frame::left, &Frame::right}) {
        Filter filter;
        filter.tune(frequency, 0.55);
        // The faint offset keeps silence away from the denormal numbers, which are slow.
        for (Frame& frame : waveform) frame.*channel = static_cast<float>(filter.pass(frame.*channel + 1e-12).*output);
    }
}

}  // namespace bake_audio
