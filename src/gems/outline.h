#pragma once

#include <functional>
#include <set>

#include "engine/display/fwd.h"
#include "engine/geometry.h"
#include "gems/rules/grid.h"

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

/// The sides of each cell that the outline runs along, as the steps towards them. Every position of the field holds a
/// set, which is empty where there is no cell.
using Borders = Grid<std::set<Pos>>;

Borders find_borders(const FieldShape& shape);

/// Whether the outline runs along that side of the position.
inline bool bordered(const Borders& borders, Pos pos, Pos side) {
    const std::set<Pos>* sides = borders.at(pos);
    return sides && sides->contains(side);
}

/// Replaces the holder's children by a strip just outside every open side of a cell, and a stud wherever strips meet at
/// an angle. Returns the sides that it has drawn.
Borders draw_outline(Clip& holder, Bundle& bundle, const FieldShape& shape);

}  // namespace pendrake
