#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "host/audio_frame.h"

namespace pendrake {

/// Keeps a mix under a ceiling without distorting it: the sound is delayed a moment, so that the gain can glide down
/// before a peak arrives. A mix that stays under the ceiling passes unchanged.
class Limiter {
public:
    static constexpr float CEILING = 0.84F;
    static constexpr std::size_t LOOK_AHEAD = 96;

    void apply(std::span<AudioFrame> frames);
    /// The most that it has turned the sound down since the last call, in decibels.
    double take_deepest_cut_db();

private:
    struct Waiting {
        AudioFrame frame;
        double reduction = 0;
    };

    void follow(float peak);

    std::array<Waiting, LOOK_AHEAD> waiting_{};
    std::size_t oldest_ = 0;
    double reduction_ = 0;  ///< 0 leaves the sound alone, 1 silences it.
    double reduction_sum_ = 0;
    std::size_t hold_ = 0;
    double deepest_ = 0;
};

}  // namespace pendrake
