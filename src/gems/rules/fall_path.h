#pragma once

#include <span>

#include "engine/geometry.h"
#include "engine/time.h"

namespace pendrake {

/// The time of a fall through these points. It grows with the root of the length, as under real gravity; a diagonal
/// step counts like a straight one.
Duration fall_time(std::span<const Point> path, double cell_size);

/// The point at that share, from 0 to 1, of the straight legs between the points.
Point along_legs(std::span<const Point> path, double share);

}  // namespace pendrake
