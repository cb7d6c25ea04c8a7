#pragma once

#include <optional>

#include "gems/rules/blocks.h"
#include "gems/rules/gem_state.h"
#include "gems/rules/grid.h"

namespace pendrake {

/// What a cell holds, as plain data.
struct CellState {
    std::optional<GemState> gem;
    Block block;
    /// The area that breaking the cell's lock opens; 0 without a lock.
    int lock_id = 0;
    /// Layers of tile.
    int tile = 0;
    /// Gravity neither fills a frozen cell nor takes its gem, and the board is not quiet while there is one.
    bool freezed = false;

    bool holds(GemType type) const { return gem && gem->type == type; }
    bool blocked() const { return block.stands(); }
    bool locked() const { return lock_id > 0; }
    bool tiled() const { return tile > 0; }
    bool trapped() const { return block.is(&BlockKind::trapped); }
    bool reproductive() const { return block.is(&BlockKind::reproductive); }
    bool extrusive() const { return block.is(&BlockKind::extrusive) || locked(); }
    bool hammer_applicable() const { return !blocked() || block.kind->hammer_applicable; }
    bool broom_applicable() const { return block.is(&BlockKind::broom_applicable); }
    bool removable() const { return gem && gem->removable(); }
    bool dynamical() const { return gem && gem->dynamical() && !extrusive(); }

    /// Gravity has to fill it.
    bool open() const { return !gem && !freezed && !extrusive(); }
    /// The player can take hold of its gem.
    bool movable() const { return gem && !gem->dynamical() && !blocked(); }
    /// What lightning and bats go for.
    bool holds_resting_normal() const { return holds(GemType::normal) && !gem->dynamical(); }
    /// What the candies and the reshuffle take.
    bool holds_free_normal() const { return holds_resting_normal() && !blocked(); }
};

/// The whole board at one moment: all that the rules look at.
using BoardState = Grid<CellState>;

}  // namespace pendrake
