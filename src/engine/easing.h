#pragma once

#include <optional>
#include <string_view>

namespace pendrake {

enum class Ease {
    linear,
    /// Stays at the start until the very end.
    hold,
    quad_in,
    quad_out,
    quad_in_out,
    cubic_in,
    cubic_out,
    cubic_in_out,
    sine_in,
    sine_out,
    sine_in_out,
    expo_in,
    expo_out,
    expo_in_out,
    back_in,
    back_out,
    back_in_out,
    bounce_out,
    elastic_out,
};

inline constexpr Ease DEFAULT_EASE = Ease::quad_out;

/// The share of the way made at time `t`: exactly 0 up to 0, and exactly 1 from 1 on.
double eased(Ease ease, double t);

std::optional<Ease> ease_named(std::string_view name);

}  // namespace pendrake
