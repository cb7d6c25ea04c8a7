#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake_audio {

/// A value that moves in straight lines through evenly spaced points, written "1>3>2".
struct Path {
    explicit Path(double constant) : points{constant} {}
    explicit Path(std::vector<double> through) : points(std::move(through)) {}

    /// The value at a progress from 0 to 1.
    double at(double progress) const {
        const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
        const auto before = static_cast<std::size_t>(place);
        const auto after = std::min(before + 1, points.size() - 1);
        return std::lerp(points[before], points[after], place - static_cast<double>(before));
    }

    std::vector<double> points;
};

}  // namespace bake_audio
