#pragma once

#include <span>

#include "engine/geometry.h"

namespace pendrake {

/// The point at `t`, from 0 to 1, of a smooth curve that passes through all the points, at equal steps of `t`.
Point along_points(std::span<const Point> points, double t);

/// The same for the Bézier curve from the first point to the last, which those between only pull aside.
Point along_bezier(std::span<const Point> points, double t);

}  // namespace pendrake
