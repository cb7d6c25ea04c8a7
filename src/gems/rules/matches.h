#pragma once

#include <array>
#include <span>

#include "gems/rules/board_state.h"

namespace pendrake {

class Random;

/// The six lines of three through a cell, each as the steps to its two other cells.
inline constexpr std::array<std::array<Pos, 2>, 6> LINES_THROUGH{{
    {LEFT * 2, LEFT},
    {LEFT, RIGHT},
    {RIGHT, RIGHT * 2},
    {UP * 2, UP},
    {UP, DOWN},
    {DOWN, DOWN * 2},
}};

/// Whether the gems of three cells, wherever those lie, match each other.
bool check_match3(const BoardState& board, Pos first, Pos second, Pos third);

/// The gem id of each cell that is part of a match.
using MatchedCells = Grid<int>;

/// The lines of three through the candidates. Only gems that have just come to rest can have made a new one.
MatchedCells find_matches(const BoardState& board, std::span<const Pos> candidates);

/// The cells of the lines that swaps have made: those through the gems that are still moving, and through those that
/// have `arrived` but have not been looked at yet.
std::vector<Pos> find_coming_matches(BoardState board, std::vector<Pos> arrived);

/// The classes of special gems, by the shape that earns them, from the least to the greatest.
enum class BonusType { line_of_four = 1, line_of_five, corner };

struct EarnedBonus {
    Pos pos;
    BonusType bonus_type;
};

/// The one special gem that these matches earn: that of their greatest shape, in the cell of that shape that was
/// swapped last, or else in any of its cells.
std::optional<EarnedBonus> create_bonus(const MatchedCells& matched, std::span<const Pos> swap_items, Random& random);

}  // namespace pendrake
