#pragma once

#include "gems/rules/board_state.h"

namespace pendrake {

class Random;

/// The letters of the kinds that spread: spider, big spider and ghost.
inline constexpr std::string_view SPREADING_KINDS = "DEF";

/// The cell that one of the blocks of this kind takes next: any unblocked neighbour with a normal gem.
std::optional<Pos> choose_spread(const BoardState& board, char block_id, Random& random);

}  // namespace pendrake
