/*
 * Draws targets at random from lists of cells filtered off the board; an empty list gives no
 * target.
 */
#include "gems/rules/strike_targets.h"

#include <algorithm>

#include "engine/random.h"

namespace pendrake {
namespace {

bool is_repeated(std::span<const Pos> path, Pos pos) { return std::ranges::find(path, pos) != path.end(); }

std::optional<Pos> pick_any(const std::vector<Pos>& cells, Random& random) {
    return cells.empty() ? std::nullopt : std::optional(random.pick(cells));
}

}  // namespace

std::vector<Pos> get_quiet_items(const BoardState& board) { return board.where(&CellState::holds_resting_normal); }

std::optional<Pos> pick_strike_target(const BoardState& board, Random& random) {
    return pick_any(get_quiet_items(board), random);
}

std::optional<Pos> find_lightning_item(const BoardState& board, std::span<const Pos> path, Random& random) {
    if (path.empty()) return std::nullopt;
    // An odd path length keeps the last cell's column, an even one its row: after (3, 5) alone the
    // candidates have pos_x 3, and once (3, 1) has followed they have pos_y 1.
    const auto line = path.size() % 2 == 1 ? &Pos::pos_x : &Pos::pos_y;
    std::vector<Pos> cells = board.positions();
    std::erase_if(cells, [&](Pos pos) { return pos.*line != path.back().*line || is_repeated(path, pos); });
    return pick_any(cells, random);
}

}  // namespace pendrake
