#pragma once

#include <span>

#include "editor/draft.h"
#include "shell/services/widget.h"

namespace pendrake {

class Config;
class Palettes;

/// The names of the three field tabs, in the order of the grids.
std::span<const std::string_view> all_fields();

/// The grid area with its three tabs. It shows one of the three grids, and paints on it where it is clicked.
class DevField : public Widget {
public:
    DevField(const UiKit& ui, const Config& config, Clip& panel, const Palettes& palettes);

    const Draft& field_items() const { return field_items_; }
    /// Fills the grids from the level's fields, each in the middle of its own, and shows the current one.
    void update_field_items(const Level& level);

private:
    void display_field_items();
    void paint(Point stage_point);
    void display_cell(Pos pos);
    void create_border();
    Point cell_size() const;

    Bundle& bundle_;
    const Config& config_;
    const Palettes& palettes_;
    Clip& area_;
    Draft field_items_;
    std::size_t field_id_ = 0;
    /// The clip that shows each place of the current grid, row by row.
    std::vector<ClipPtr> cells_;
    Scope scope_;
};

}  // namespace pendrake
