#pragma once

#include "gems/rules/board_state.h"

namespace pendrake {

class Random;

/// Two neighbouring cells; the player drags from the first to the second.
struct Swap {
    Pos from;
    Pos to;

    friend bool operator==(Swap, Swap) = default;
};

/// Whether exchanging the gems of two neighbouring cells makes a line of three.
bool check_swap(const BoardState& board, Pos first, Pos second);

/// Whether the swap is a move: it makes a line, or sets off a special gem. Both cells must hold gems.
bool is_move(const BoardState& board, Swap swap);

/// Every move that the player can make, each pair of cells once.
std::vector<Swap> find_moves(const BoardState& board);

/// Any one move whose upper or left gem is a normal, mark or special one. Without one the board is reshuffled.
std::optional<Swap> get_hint_pair(const BoardState& board, Random& random);

}  // namespace pendrake
