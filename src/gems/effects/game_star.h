#pragma once

#include "gems/rules/pos.h"

namespace pendrake {

class Board;

/// Three stars leap from a cell, bounce at the foot of the stage and fade.
void scatter_stars(Board& board, Pos pos);

}  // namespace pendrake
