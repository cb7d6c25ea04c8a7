#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "gems/rules/board_state.h"
#include "shell/services/level.h"

namespace pendrake {

/// A board drawn as rows of words, a word for each position:
///
///     a to i   the normal gems 1 to 9            .   a gem that matches no other     #   no cell
///     Q3, C    any item code of the levels file  +   a gem that fell in later        _   no gem; in a level, any gem
///
/// A word may go on with a block (`a/A2`), a tile (`a/t2`), a lock (`a/k1`), its lock area (`a/z1`), and its codes in
/// the tutorial's first and second step (`a/s2`, `a/uB1`).
using Drawing = std::vector<std::string>;

void PrintTo(Pos pos, std::ostream* out);

Field draw_field(const Drawing& drawing);

/// A level whose refills match nothing.
Level draw_level(const Drawing& drawing);

/// A board at rest.
BoardState draw_state(const Drawing& drawing);

/// The top left part of a board that is as large as `like`, drawn with single blanks.
Drawing redraw(const BoardState& board, const Drawing& like);

/// With single blanks.
Drawing tidy(const Drawing& drawing);

}  // namespace pendrake
