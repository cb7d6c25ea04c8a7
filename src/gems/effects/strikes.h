#pragma once

#include <span>

#include "gems/rules/pos.h"

/// What every effect is made of. Positions without a cell are passed over.
namespace pendrake {

class Board;

/// Hits the cells in order, sparing their neighbours, the bottom items and the fireballs. A special gem among them
/// fires before the next cell is hit.
void soft_hit(Board& board, std::span<const Pos> cells);

/// Freezes those of the cells that hold a normal, special or passive gem or a coin.
void hold_cells(Board& board, std::span<const Pos> cells);

/// Thaws the cells, whoever froze them, and lets gravity in.
void release_cells(Board& board, std::span<const Pos> cells);

}  // namespace pendrake
