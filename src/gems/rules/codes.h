#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gems/rules/board_state.h"
#include "shell/services/level.h"

namespace pendrake {

inline constexpr std::string_view NO_CODE = "-";

/// NO_CODE beyond the layer's edges.
std::string_view code_at(const CodeMatrix& layer, Pos pos);

/// An empty grid of the layer's size.
template <class T>
Grid<T> grid_of(const CodeMatrix& layer) {
    return {layer.empty() ? 0 : static_cast<int>(layer.front().size()), static_cast<int>(layer.size())};
}

/// The lock area that a code of the `cells` layer belongs to; none where there never is a cell.
std::optional<int> read_area(std::string_view code);
/// None where the gem is left to chance.
std::optional<GemInfo> read_item(std::string_view code);
/// A strength above the kind's highest counts as the highest, here and for tiles.
Block read_block(std::string_view code);
int read_tile(std::string_view code);
/// A cell as it is built: its block, lock and tile, but no gem yet.
CellState read_obstacles(const Field& field, Pos pos);

/// What a cell holds now, written as the levels file would.
std::string item_code(const CellState& cell);
std::string block_code(const CellState& cell);
std::string tile_code(const CellState& cell);
std::string lock_code(const CellState& cell);

}  // namespace pendrake
