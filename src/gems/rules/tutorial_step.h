#pragma once

#include <map>
#include <set>
#include <variant>

#include "config/records.h"
#include "gems/rules/swaps.h"
#include "shell/services/level.h"

namespace pendrake {

/// What one step of a level's tutorial shows and allows.
struct TutorialStep {
    /// The cells and the boosters' buttons that its cover leaves open.
    std::set<Pos> lit_cells;
    std::set<BonusId> boosters;
    /// A swap needs both its cells among the first; a coin can be taken in the second.
    std::set<Pos> swappable;
    std::set<Pos> clickable;
    /// The cells on which a dragged booster is taught, with the booster. A step without any takes every booster.
    std::map<Pos, BonusId> booster_cells;

    /// The hand shows a drag from a cell or a booster's button to a cell. It needs both ends.
    std::optional<std::variant<Pos, BonusId>> hand_start;
    std::optional<Pos> hand_end;

    bool allows(Swap swap) const { return swappable.contains(swap.from) && swappable.contains(swap.to); }
    bool allows(BonusId booster, Pos pos) const {
        const auto cell = booster_cells.find(pos);
        return booster_cells.empty() || (cell != booster_cells.end() && cell->second == booster);
    }
};

/// Reads a field's `tutorial1` or `tutorial2`. A code where the board has no cell only counts for its booster's button.
TutorialStep read_tutorial_step(const CodeMatrix& codes, const BoardState& board);

}  // namespace pendrake
