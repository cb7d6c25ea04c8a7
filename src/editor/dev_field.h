#pragma once

#include "editor/draft.h"
#include "shell/services/widget.h"

namespace pendrake {

class Palettes;

/// The grid area with its three tabs. It shows one grid of the draft, and paints on it where it is clicked.
class DevField : public Widget {
public:
    DevField(GameData& game_data, Clip& panel, const Palettes& palettes);

    const Draft& draft() const { return draft_; }
    void set_draft(Draft draft);

private:
    void show_field(std::size_t field_id);
    void paint(Point stage_point);
    void display_cell(Pos pos);
    void create_border();
    Point cell_size() const;

    const Palettes& palettes_;
    Clip& area_;
    Draft draft_;
    std::size_t field_id_ = 0;
    /// A `DevFieldItem` for each place of the grid, row by row.
    std::vector<ClipPtr> field_items_;
};

}  // namespace pendrake
