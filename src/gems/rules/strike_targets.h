#pragma once

#include <span>

#include "gems/rules/board_state.h"

/// The cells that lightning and bats go for.
namespace pendrake {

class Random;

/// Every cell with a resting normal gem, under a block or not.
std::vector<Pos> get_quiet_items(const BoardState& board);

/// Any one of those.
std::optional<Pos> pick_strike_target(const BoardState& board, Random& random);

/// The next cell of a zigzag that takes turns between the column and the row of its last cell. None when all the cells
/// there are on the path already.
std::optional<Pos> find_lightning_item(const BoardState& board, std::span<const Pos> path, Random& random);

}  // namespace pendrake
