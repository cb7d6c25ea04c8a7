#include "gems/rules/swaps.h"

#include <algorithm>

#include "engine/random.h"
#include "gems/rules/matches.h"

namespace pendrake {
namespace {

/// A line through `from` is left out: it would need both gems to be alike, and then the swap changes nothing.
bool makes_line(const BoardState& board, Pos from, Pos to) {
    return std::ranges::any_of(LINES_THROUGH, [&](const auto& line) {
        const Pos second = to + line[0];
        const Pos third = to + line[1];
        return second != from && third != from && check_match3(board, from, second, third);
    });
}

bool starts_hint(const CellState& cell) { return !cell.blocked() && (cell.removable() || cell.holds(GemType::bonus)); }

}  // namespace

bool check_swap(const BoardState& board, Pos first, Pos second) {
    return neighbours(first, second) && (makes_line(board, first, second) || makes_line(board, second, first));
}

bool is_move(const BoardState& board, Swap swap) {
    return board.at(swap.from)->holds(GemType::bonus) || board.at(swap.to)->holds(GemType::bonus) ||
           check_swap(board, swap.from, swap.to);
}

std::vector<Swap> find_moves(const BoardState& board) {
    std::vector<Swap> moves;
    for (const Pos pos : board.where(&CellState::movable)) {
        for (const Pos other : {pos + RIGHT, pos + DOWN}) {
            if (!board.at(other) || !board.at(other)->movable() || !is_move(board, {pos, other})) continue;
            // A press on a coin collects it, so a coin can only be the far end of a drag.
            moves.push_back(board.at(pos)->holds(GemType::money) ? Swap{other, pos} : Swap{pos, other});
        }
    }
    return moves;
}

std::optional<Swap> get_hint_pair(const BoardState& board, Random& random) {
    std::vector<Pos> starts = board.where(starts_hint);
    random.shuffle(starts);
    for (const Pos pos : starts) {
        for (const Pos step : random.chance(0.5) ? std::array{RIGHT, DOWN} : std::array{DOWN, RIGHT}) {
            const Swap swap{pos, pos + step};
            const CellState* other = board.at(swap.to);
            if (other && other->gem && !other->blocked() && is_move(board, swap)) return swap;
        }
    }
    return std::nullopt;
}

}  // namespace pendrake
