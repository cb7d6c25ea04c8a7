/*
 * Finds the open stretch of the road and writes countdowns as text, showing negative times as
 * zero.
 */
#include "scenes/map/map_rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace pendrake {

std::optional<Stretch> current_stretch(std::span<const int> bounds, int passed) {
    // With bounds 10 and 20, 9 passed gives 0 to 10, 10 gives 10 to 20, and 20 gives nothing.
    const auto end = std::ranges::upper_bound(bounds, passed);
    if (end == bounds.end()) return std::nullopt;
    return Stretch{end == bounds.begin() ? 0 : *std::prev(end), *end};
}

std::string format_lives_time(std::chrono::seconds left) {
    const std::chrono::hh_mm_ss time(std::max(left, left.zero()));
    const std::string rest = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
    return time.hours().count() > 0 ? fmt::format("{}:{}", time.hours().count(), rest) : rest;
}

std::string format_offer_time(std::chrono::seconds left) {
    const auto seconds = std::max(left, left.zero()).count();
    // Minutes run past 59: 3700 seconds give "61:40".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace pendrake
