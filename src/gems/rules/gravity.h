#pragma once

#include "gems/rules/board_state.h"

namespace pendrake {

/// A gem moves one cell down, straight or diagonally; or, without `from`, a new gem enters from above the board.
struct FallStep {
    std::optional<Pos> from;
    Pos to;
};

/// One pass of gravity, as the steps to take in order. A gem that takes several falls along all of them in one go.
std::vector<FallStep> plan_falls(BoardState board);

}  // namespace pendrake
