#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bake_audio {

inline constexpr int SAMPLE_RATE = 44100;

struct Frame {
    float left = 0;
    float right = 0;

    float peak() const { return std::max(std::abs(left), std::abs(right)); }
    Frame operator*(double gain) const { return {left * static_cast<float>(gain), right * static_cast<float>(gain)}; }
    Frame& operator+=(const Frame& other) {
        left += other.left;
        right += other.right;
        return *this;
    }
};

/// Stereo sound, laid out as the interleaved samples that the audio libraries take.
using Waveform = std::vector<Frame>;

inline std::size_t frames_in(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)); }
inline double seconds_of(std::size_t frames) { return static_cast<double>(frames) / SAMPLE_RATE; }
inline double gain_of(double decibels) { return std::pow(10, decibels / 20); }
inline double decibels_of(double gain) { return 20 * std::log10(gain); }

/// Moves a frame to the left (-1) or the right (1), keeping its power.
inline Frame panned(Frame frame, double pan) {
    return {frame.left * static_cast<float>(std::sqrt(1 - pan)), frame.right * static_cast<float>(std::sqrt(1 + pan))};
}

}  // namespace bake_audio
