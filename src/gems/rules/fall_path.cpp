/*
 * Measures a falling gem's path by the longer axis of each leg, both for its duration and for its
 * position along the way.
 */
#include "gems/rules/fall_path.h"

#include "gems/config.h"

namespace pendrake {
namespace {

double leg_length(Point from, Point to) { return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)); }

double length(std::span<const Point> path) {
    double sum = 0;
    for (std::size_t i = 1; i < path.size(); ++i) sum += leg_length(path[i - 1], path[i]);
    return sum;
}

}  // namespace

Duration fall_time(std::span<const Point> path, double cell_size) {
    // A path of four cells takes twice FALL_TIMEOUT, since the root of 4 is 2.
    return from_seconds(to_seconds(gems::Config::FALL_TIMEOUT) * std::sqrt(std::floor(length(path)) / cell_size));
}

Point along_legs(std::span<const Point> path, double share) {
    double left = length(path) * share;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double leg = leg_length(path[i - 1], path[i]);
        // The strict comparison passes over legs of no length, which would otherwise divide by
        // zero.
        if (left < leg) return mix(path[i - 1], path[i], left / leg);
        left -= leg;
    }
    return path.back();
}

}  // namespace pendrake
