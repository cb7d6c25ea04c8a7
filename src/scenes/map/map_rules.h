#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>

namespace pendrake {

/// The level ids from `first` up to, but without, `end`.
struct Stretch {
    int first = 0;
    int end = 0;
};

/// The stretch of the road that holds the next level, between two of the ascending `bounds`; nothing beyond the last.
std::optional<Stretch> current_stretch(std::span<const int> bounds, int passed);

/// "05:03" or "1:02:03".
std::string format_lives_time(std::chrono::seconds left);
/// "2:00".
std::string format_offer_time(std::chrono::seconds left);

}  // namespace pendrake
