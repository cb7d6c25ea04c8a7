#pragma once

#include "engine/display/fwd.h"
#include "gems/outline.h"

namespace pendrake {

class Bundle;

/// Finds the places on an outline that deserve an ornament: the middle of a long edge, the end of a cell that is closed
/// on three sides, an outer corner, the end of a narrow notch and an inner corner. Each ornament is drawn for the
/// bottom side, or the bottom right corner, and turned to face the one it adorns.
class MonogramsManager {
public:
    /// The cells are `cell_size` apart.
    MonogramsManager(Bundle& bundle, Point cell_size, Clip& border_holder);

    /// Adds the ornaments `Monogram1` to `Monogram5` to the border holder, over the outline that drew these borders.
    void create_monograms(const Borders& borders);

private:
    void add(int monogram, Point at, Pos facing);
    void add_edges(const Borders& borders, Pos side);
    void adorn_cell(const Borders& borders, Pos pos);
    void adorn_gap(const Borders& borders, Pos pos);

    Bundle& bundle_;
    Clip& border_holder_;
    Point cell_size_;
};

}  // namespace pendrake
