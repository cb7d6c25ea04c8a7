/*
 * The checks run from what holds at any time to what holds only at rest. A busy board is tested
 * for frozen cells and for the length of its unrest, and a quiet one also for falls still to be
 * made and for misplaced gems. The first fault found is returned as text, and none means that all
 * checks passed.
 */
#include "gems/control/invariants.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/display/clip.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"
#include "gems/rules/gravity.h"

namespace pendrake {
namespace {

/// Both are far beyond what the longest chain of effects needs.
constexpr Duration LONGEST_FREEZE = 10s;
constexpr Duration LONGEST_UNREST = 3min;

std::string at_cell(std::string_view fault, Pos pos) {
    return fmt::format("{} (column {}, row {})", fault, pos.pos_x, pos.pos_y);
}

std::optional<std::string> find_misplaced_gem(const Board& board) {
    std::ptrdiff_t held = 0;
    for (const Pos pos : board.field_items.positions()) {
        const Gem* gem = board.gem_at(pos);
        if (!gem) continue;
        ++held;
        if (gem->get_pos() != pos) return at_cell("a gem is not in exactly one cell", pos);
        // A gem in motion or pulled by the pointer may be drawn away from its cell.
        const bool may_stray = gem->state().dynamical() || gem->pulled();
        if (!may_stray && gem->get_location() != board.point_of(pos))
            return at_cell("a gem is not drawn in its cell", pos);
    }
    // What only fades away, such as the gems of a former field, no longer takes the pointer.
    const auto drawn = std::ranges::count_if(board.layers.gems_holder.children(), &Node::mouse_enabled);
    // This catches a gem that is drawn but that no cell holds: 50 drawn against 49 held is a
    // fault.
    if (drawn != held) return fmt::format("{} gems are drawn, but the cells hold {}", drawn, held);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> find_broken_invariant(const Board& board, std::optional<Duration> restless_for) {
    const auto frozen =
        board.field_items.where([](const FieldItem& cell) { return cell.frozen_for() > LONGEST_FREEZE; });
    if (!frozen.empty()) return at_cell("a cell is frozen for good", frozen.front());
    // An empty optional compares as less than any duration, so a quiet board passes this line.
    if (restless_for > LONGEST_UNREST) return "the board does not come to rest";
    if (restless_for) return std::nullopt;

    if (const auto falls = plan_falls(board.state()); !falls.empty()) {
        return at_cell("a cell that gravity can fill is empty", falls.front().to);
    }
    return find_misplaced_gem(board);
}

}  // namespace pendrake
