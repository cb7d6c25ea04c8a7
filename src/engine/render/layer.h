#pragma once

#include "engine/render/graphic.h"

namespace pendrake {

/// Graphics made of other graphics.

/// The list composed into one picture; with a mask, only where the mask is drawn.
GraphicPtr make_layer(DrawList content, std::optional<DrawList> mask = std::nullopt);

/// The blurred outline of the list in one colour, reaching `blur` points beyond it. `strength` multiplies its alpha.
GraphicPtr make_halo(DrawList content, Color color, double blur, double strength);

/// Pixels that came from outside the bundle, one to a point, with the origin at their top-left corner.
GraphicPtr make_photo(BitmapPtr bitmap);

}  // namespace pendrake
