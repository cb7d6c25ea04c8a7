#pragma once

#include "engine/display/fwd.h"
#include "gems/rules/effect_patterns.h"

namespace pendrake {

class Board;
class Scope;

/// Plays the effect's clip from a cell, and hits nothing.
ClipPtr show_pattern(Board& board, const PatternEffect& effect, Pos origin);

/// Runs a row of the table of pattern effects from a cell: its clip, its hold, its hits and its release. Whatever has
/// yet to act on the cells belongs to `scope`.
void fire_pattern(Board& board, Scope& scope, const PatternEffect& effect, Pos origin);

}  // namespace pendrake
