#pragma once

#include <functional>

#include "engine/display/fwd.h"
#include "engine/geometry.h"
#include "gems/rules/pos.h"

namespace pendrake {

class Bundle;

/// A field as its outline sees it. The centre of the top left position is the origin.
struct FieldShape {
    int columns = 0;
    int rows = 0;
    Point cell_size;
    /// Is asked about the positions just beyond the edges too.
    std::function<bool(Pos)> has_cell;
};

/// Replaces the holder's children by a strip just outside every open side of a cell, and a stud wherever strips meet at
/// an angle.
void draw_outline(Clip& holder, Bundle& bundle, const FieldShape& shape);

}  // namespace pendrake
