/*
 * Looks each cell's gem up just before acting on it, so that what an earlier cell's hit has
 * changed is taken into account.
 */
#include "gems/effects/strikes.h"

#include "gems/field/board.h"
#include "gems/field/gem.h"
#include "gems/field/signals.h"

namespace pendrake {

void soft_hit(Board& board, std::span<const Pos> cells) {
    for (const Pos pos : cells) {
        const Gem* gem = board.gem_at(pos);
        // A cell without a gem is sent too; only a gem that sinks is spared.
        if (!gem || !gem->state().sinks()) board.send(REMOVE_GEM, {.pos = pos, .soft = true});
    }
}

void hold_cells(Board& board, std::span<const Pos> cells) {
    for (const Pos pos : cells) {
        const Gem* gem = board.gem_at(pos);
        if (gem && gem->state().type != GemType::mark && !gem->state().sinks()) board.field_items.at(pos)->freeze();
    }
}

void release_cells(Board& board, std::span<const Pos> cells) {
    for (const Pos pos : cells) {
        if (FieldItem* cell = board.field_items.at(pos)) cell->unfreeze();
    }
    // Sent once, after the last cell has thawed, so that gravity finds them all free.
    board.send(SET_EXPLODED_GEMS);
}

}  // namespace pendrake
