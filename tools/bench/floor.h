#pragma once

namespace pendrake {

/// The median frame, in milliseconds, of a bare loop on SDL's software renderer that draws a background, 81 translucent
/// cells, 81 sprites and a side panel. The game's figures are judged as multiples of it, so that they travel between
/// machines.
double measure_floor();

}  // namespace pendrake
