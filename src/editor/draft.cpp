/*
 * Converts between a level's fields, which vary in size, and the editor's grids, which do not. On
 * the way in each field is centred on its own grid; on the way out all grids are cut to one shared
 * box, so the fields come out equal in size and keep their places relative to each other.
 */
#include "editor/draft.h"

#include <ranges>

#include "engine/geometry.h"
#include "gems/rules/codes.h"

namespace pendrake {
namespace {

/// The cell comes first, since the other layers need it.
constexpr std::pair<Layer, CodeMatrix Field::*> MATRICES[] = {
    {Layer::cell, &Field::cells},         {Layer::item, &Field::items}, {Layer::block, &Field::blocks},
    {Layer::tile, &Field::tiles},         {Layer::lock, &Field::locks}, {Layer::tutorial1, &Field::tutorial1},
    {Layer::tutorial2, &Field::tutorial2}};

int rows_of(const Field& field) { return static_cast<int>(field.cells.size()); }
int columns_of(const Field& field) { return field.cells.empty() ? 0 : static_cast<int>(field.cells.front().size()); }

DraftGrid grid_with(const Field& field) {
    DraftGrid grid;
    // An odd spare column or row ends up on the right or at the bottom: 3 spare columns leave 1 on
    // the left and 2 on the right. A field larger than the grid makes the lookup below throw.
    const Pos corner{(DraftGrid::COLS - columns_of(field)) / 2, (DraftGrid::ROWS - rows_of(field)) / 2};
    for (int y = 0; y < rows_of(field); ++y) {
        for (int x = 0; x < columns_of(field); ++x) {
            for (const auto& [layer, matrix] : MATRICES) {
                grid[corner + Pos{x, y}].update(layer, std::string(code_at(field.*matrix, {x, y})));
            }
        }
    }
    return grid;
}

Box common_box(const Draft& draft) {
    Rect box;
    for (const DraftGrid& grid : draft) {
        for (int y = 0; y < DraftGrid::ROWS; ++y) {
            for (int x = 0; x < DraftGrid::COLS; ++x) {
                // Cells in columns 2 to 4 of one grid and 3 to 6 of another give a box that starts
                // at column 2 and is 5 wide.
                if (grid[{x, y}].is_visible()) box = box | Box{x, y, 1, 1}.rect();
            }
        }
    }
    return Box::nearest(box);
}

Field field_from(const DraftGrid& grid, const Box& box) {
    Field field;
    for (const auto& [layer, matrix] : MATRICES) {
        for (int y = box.y; y < box.y + box.h; ++y) {
            auto& row = (field.*matrix).emplace_back();
            for (int x = box.x; x < box.x + box.w; ++x) row.push_back(grid[{x, y}][layer]);
        }
    }
    return field;
}

}  // namespace

DevFieldItem::Attributes DevFieldItem::get_def_attributes() {
    Attributes attr;
    attr.fill("-");
    return attr;
}

void DevFieldItem::update(Layer layer, const std::string& code) {
    std::string& held = attr_[static_cast<std::size_t>(layer)];
    // With "N1" held, painting "N1" leaves "-" and painting "N2" leaves "N2". The check for a cell
    // comes after the change, so it covers both a cell just taken away and a code painted where
    // there was none.
    held = held == code ? "-" : code;
    if (!is_visible()) clear();
}

bool fits_the_grid(const Level& level) {
    // Looks at the same fields as draft_of: those beyond the third are ignored, and one without
    // cells passes whatever its size, since it is not copied.
    return std::ranges::all_of(level.fields | std::views::take(std::tuple_size_v<Draft>), [](const Field& field) {
        return check_field_empty(field) || (rows_of(field) <= DraftGrid::ROWS && columns_of(field) <= DraftGrid::COLS);
    });
}

Draft draft_of(const Level& level) {
    Draft draft;
    for (std::size_t i = 0; i < std::min(draft.size(), level.fields.size()); ++i) {
        if (!check_field_empty(level.fields[i])) draft[i] = grid_with(level.fields[i]);
    }
    return draft;
}

std::vector<Field> fields_of(const Draft& draft) {
    const Box box = common_box(draft);
    std::vector<Field> fields;
    for (const DraftGrid& grid : draft) {
        // Grids without a cell are skipped and later ones move up: cells on the first and third
        // grids give two fields, which load again into the first and second.
        if (!check_field_items_empty(grid)) fields.push_back(field_from(grid, box));
    }
    return fields;
}

bool check_field_items_empty(const DraftGrid& grid) {
    return std::ranges::none_of(grid.rows | std::views::join, &DevFieldItem::is_visible);
}

}  // namespace pendrake
