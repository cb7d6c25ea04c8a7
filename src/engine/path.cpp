#include "engine/path.h"

#include <array>

namespace pendrake {

Point along_points(std::span<const Point> points, double t) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 2) return mix(points.front(), points.back(), t);

    // Each tangent is that of the parabola through the point and its neighbours, so three points give one clean arc.
    const auto tangent = [&](int i) {
        if (i == 0) return points[1] * 2 - points[0] * 1.5 - points[2] * 0.5;
        if (i == last) return points[i] * 1.5 - points[i - 1] * 2 + points[i - 2] * 0.5;
        return (points[i + 1] - points[i - 1]) * 0.5;
    };
    const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const std::array segment{points[i], points[i] + tangent(i) * (1.0 / 3), points[i + 1] - tangent(i + 1) * (1.0 / 3),
                             points[i + 1]};
    return along_bezier(segment, t * last - i);
}

Point along_bezier(std::span<const Point> points, double t) {
    if (points.size() == 1) return points.front();
    return mix(along_bezier(points.first(points.size() - 1), t), along_bezier(points.subspan(1), t), t);
}

}  // namespace pendrake
