#pragma once

#include <array>
#include <string>

#include "gems/rules/pos.h"
#include "shell/services/level.h"

/// What the editor's grids hold, and the ways between them and a level's fields.
namespace pendrake {

enum class Layer { cell, item, block, tile, lock, tutorial1, tutorial2 };
inline constexpr std::size_t LAYER_COUNT = 7;

/// One place of a grid: its seven codes, by layer; "-" is nothing.
class DevFieldItem {
public:
    using Attributes = std::array<std::string, LAYER_COUNT>;

    /// All seven "-".
    static Attributes get_def_attributes();

    const std::string& operator[](Layer layer) const { return attr_[static_cast<std::size_t>(layer)]; }
    const Attributes& get_info() const { return attr_; }
    bool is_visible() const { return (*this)[Layer::cell] != "-"; }

    /// Painting a code twice takes it away. Without a cell there is nothing to paint on, and a cell that goes takes all
    /// its layers with it.
    void update(Layer layer, const std::string& code);
    void clear() { attr_ = get_def_attributes(); }

private:
    Attributes attr_ = get_def_attributes();
};

struct DraftGrid {
    static constexpr int ROWS = Field::MOST_ROWS;
    static constexpr int COLS = Field::MOST_COLUMNS;

    static bool contains(Pos pos) { return pos.pos_x >= 0 && pos.pos_x < COLS && pos.pos_y >= 0 && pos.pos_y < ROWS; }
    DevFieldItem& operator[](Pos pos) { return rows.at(pos.pos_y).at(pos.pos_x); }
    const DevFieldItem& operator[](Pos pos) const { return rows.at(pos.pos_y).at(pos.pos_x); }

    std::array<std::array<DevFieldItem, COLS>, ROWS> rows;
};

using Draft = std::array<DraftGrid, 3>;

bool fits_the_grid(const Level& level);
/// Each of the first three fields in the middle of its grid. The level must fit.
Draft draft_of(const Level& level);
/// One field for each grid that has a cell, all cut to the one box that holds every cell.
std::vector<Field> fields_of(const Draft& draft);
bool check_field_items_empty(const DraftGrid& grid);

}  // namespace pendrake
