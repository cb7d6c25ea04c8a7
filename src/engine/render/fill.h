#pragma once

#include "engine/render/graphic.h"

namespace pendrake {

/// A closed outline.
using Polygon = std::vector<Point>;

Polygon rectangle(const Rect& rect, double corner_radius = 0);
Polygon ellipse(const Rect& bounds);

/// An outline filled with one colour, less its holes. It takes the pointer wherever it is filled, even at alpha 0.
GraphicPtr make_fill(Color color, Polygon outline, std::vector<Polygon> holes = {});

}  // namespace pendrake
