/*
 * Finds the open sides of a field's cells and draws the outline along them. draw_outline takes the
 * sides from find_borders for the strips, but places the studs by asking the shape again, corner
 * by corner. The sides are returned for later decoration.
 */
#include "gems/outline.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"

namespace pendrake {
namespace {

Point top_left_of(Pos pos, Point size) { return {(pos.pos_x - 0.5) * size.x, (pos.pos_y - 0.5) * size.y}; }

void add_strips(Clip& holder, Bundle& bundle, const FieldShape& shape, Pos pos, const std::set<Pos>& sides,
                double thickness) {
    // A quarter turn swings a strip's thickness to the left of its anchor. The left strip
    // therefore needs no shift, while the right one, with cells 40 wide and a thickness of 6, is
    // anchored at 46 and covers 40 to 46.
    const struct {
        Pos side;
        Point offset;
        double rotation;
    } strips[] = {{LEFT, {0, 0}, 90},
                  {RIGHT, {shape.cell_size.x + thickness, 0}, 90},
                  {UP, {0, -thickness}, 0},
                  {DOWN, {0, shape.cell_size.y}, 0}};
    for (const auto& [side, offset, rotation] : strips) {
        if (!sides.contains(side)) continue;
        holder.add(bundle.make("FieldBorder"), top_left_of(pos, shape.cell_size) + offset)->set_rotation(rotation);
    }
}

/// Looks at the four positions around the top left corner of `pos`. The outline turns there unless the cells among them
/// are none, all, or two side by side; the stud is shifted away from the cells, onto the strips.
void add_stud(Clip& holder, Bundle& bundle, const FieldShape& shape, Pos pos, double thickness) {
    int cells = 0;
    Point away;
    for (const Pos step : {Pos{}, LEFT, UP, UP + LEFT}) {
        if (!shape.has_cell(pos + step)) continue;
        ++cells;
        // Each cell pushes the stud diagonally away from itself. A single cell at `pos` gives (-1,
        // -1), up and to the left; two side by side give (-2, 0) or the like, a straight edge; two
        // diagonal ones cancel to zero, which still counts as a turn.
        away = away + Point{step.pos_x < 0 ? 1.0 : -1.0, step.pos_y < 0 ? 1.0 : -1.0};
    }
    const bool turns = cells % 2 == 1 || (cells == 2 && away == Point{});
    if (turns) holder.add(bundle.make("FieldCorner"), top_left_of(pos, shape.cell_size) + away * (thickness / 2));
}

}  // namespace

Borders find_borders(const FieldShape& shape) {
    Borders borders(shape.columns, shape.rows);
    borders.for_each_position([&](Pos pos) {
        // Made before the test for a cell, so that gaps hold a set too:
        // MonogramsManager::adorn_cell dereferences the entry of every position.
        std::set<Pos>& sides = borders.emplace(pos);
        if (!shape.has_cell(pos)) return;
        for (const Pos side : SIDES) {
            if (!shape.has_cell(pos + side)) sides.insert(side);
        }
    });
    return borders;
}

Borders draw_outline(Clip& holder, Bundle& bundle, const FieldShape& shape) {
    holder.remove_children();
    const double thickness = bundle.make("FieldBorder")->height();
    Borders borders = find_borders(shape);
    borders.for_each(
        [&](Pos pos, const std::set<Pos>& sides) { add_strips(holder, bundle, shape, pos, sides, thickness); });
    // Corners outnumber positions by one each way: a field of 3 by 2 has 4 by 3.
    for (int y = 0; y <= shape.rows; ++y) {
        for (int x = 0; x <= shape.columns; ++x) add_stud(holder, bundle, shape, {x, y}, thickness);
    }
    return borders;
}

}  // namespace pendrake
