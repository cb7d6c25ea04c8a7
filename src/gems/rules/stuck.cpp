#include "gems/rules/stuck.h"

#include <map>

#include "gems/rules/matches.h"
#include "gems/rules/swaps.h"

namespace pendrake {
namespace {

/// Either end of a swap, whatever the layout: a free cell always holds a gem that can be moved. This takes in moves
/// that the hint leaves out, such as a gem dragged onto an item to its left, so that a board on which the player can
/// still move is never given up.
bool swappable(const CellState* cell) { return cell && cell->gem && !cell->blocked(); }

class Layouts {
public:
    Layouts(const BoardState& board, Deal deal) : board_(board), deal_(deal) {
        for (const Pos pos : board.where(&CellState::holds_free_normal)) ++free_by_id_[board.at(pos)->gem->id];
    }

    /// Whether one kind of gem can stand in the three cells at once: the one that a swap brings, and the two it joins.
    bool can_fill(std::array<Pos, 3> cells) const {
        std::optional<GemKind> fixed;
        int free_cells = 0;
        for (const Pos pos : cells) {
            const CellState* cell = board_.at(pos);
            if (!cell) return false;
            if (cell->holds_free_normal()) {
                ++free_cells;
                continue;
            }
            if (!cell->removable() || cell->trapped()) return false;
            if (fixed && *fixed != static_cast<const GemKind&>(*cell->gem)) return false;
            fixed = *cell->gem;
        }
        if (free_cells == 0) return true;
        // The reshuffle moves normal gems only.
        if (fixed && fixed->type != GemType::normal) return false;
        if (deal_ == Deal::any_kind) return true;
        if (fixed) return free_by_id_.contains(fixed->id) && free_by_id_.at(fixed->id) >= free_cells;
        return std::ranges::any_of(free_by_id_, [free_cells](const auto& entry) { return entry.second >= free_cells; });
    }

    bool makes_line(Pos from, Pos to) const {
        return std::ranges::any_of(LINES_THROUGH, [&](const auto& line) {
            const Pos second = to + line[0];
            const Pos third = to + line[1];
            return second != from && third != from && can_fill({from, second, third});
        });
    }

private:
    const BoardState& board_;
    Deal deal_;
    std::map<int, int> free_by_id_;
};

}  // namespace

bool check_mendable(const BoardState& board, Deal deal) {
    const Layouts layouts(board, deal);
    return std::ranges::any_of(board.where([](const CellState& cell) { return swappable(&cell); }), [&](Pos pos) {
        return std::ranges::any_of(std::array{RIGHT, DOWN}, [&](Pos step) {
            const Pos other = pos + step;
            if (!swappable(board.at(other))) return false;
            // A special gem's swap does not depend on the layout of the others.
            if (board.at(pos)->holds(GemType::bonus) || board.at(other)->holds(GemType::bonus)) {
                return is_move(board, {pos, other});
            }
            return layouts.makes_line(pos, other) || layouts.makes_line(other, pos);
        });
    });
}

}  // namespace pendrake
