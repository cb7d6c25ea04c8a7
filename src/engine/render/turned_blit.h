#pragma once

#include "engine/render/blit.h"

namespace pendrake {

/// Paints `part` of a blit whose bitmap may lie at any angle, sampling it bilinearly.
///
/// Pixman has no quick path for that, and spends as long on the empty corners of a turned sprite, and on its
/// transparent pixels, as on the rest. Sparks, rays and witches are mostly those.
void paint_turned(const PixelView& target, const Blit& blit, const Box& part);

}  // namespace pendrake
