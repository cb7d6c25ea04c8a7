#pragma once

#include <span>

#include "host/audio_frame.h"

namespace pendrake {

/// Rides the gain of a mix in which many sounds pile up, as at the end of a won level, so that a burst is heard as
/// lively play and not as a jump in loudness. The level is followed over about the span in which an ear judges it, and
/// what goes above `LIMIT` is brought back gently towards it. Quieter mixes pass unchanged.
class Leveller {
public:
    /// A mean square of a channel, a little above that of lively play.
    static constexpr double LIMIT = 0.012;

    void apply(std::span<AudioFrame> frames);
    /// The most that it has turned the sound down since the last call, in decibels.
    double take_deepest_cut_db();

private:
    double power_ = 0;
    double gain_ = 1;
    double lowest_gain_ = 1;
};

}  // namespace pendrake
