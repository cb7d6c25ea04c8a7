#pragma once

#include "gems/rules/pos.h"

namespace pendrake {

class Board;
class Scope;

/// Leaps from a cell to one resting normal gem after another, anywhere on the board, until it has made its strikes or
/// finds no gem.
void fire_lightning(Board& board, Scope& scope, Pos origin, int strikes);

}  // namespace pendrake
