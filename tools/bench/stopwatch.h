/*
 * Collects the wall-clock time of each call it is given, on a clock that never runs backwards.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace pendrake {

/// Times frames, and tells their percentiles in milliseconds.
class Stopwatch {
public:
    void time(auto&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Sorts in place, losing the order of recording. Of 600 samples, percent 50 picks index 300;
    // with no samples, or at 100, at() throws.
    double percentile(std::size_t percent) {
        std::ranges::sort(samples_);
        return samples_.at(samples_.size() * percent / 100);
    }

private:
    std::vector<double> samples_;
};

}  // namespace pendrake
