#pragma once

#include <array>
#include <string_view>

#include "engine/time.h"
#include "gems/rules/board_state.h"

namespace pendrake {

/// The cells that a special gem clears.
struct Pattern {
    /// Hit one group after the other. A group without cells still takes its turn.
    std::vector<std::vector<Pos>> groups;
    /// For a sweep: how many cells it gets back (up or left) and forth (down or right).
    std::array<int, 2> reach{};

    std::vector<Pos> cells() const;
};

/// How an effect keeps gravity away from its cells until it has hit them all.
enum class Hold {
    none,
    /// The cells with a normal, special or passive gem or a coin.
    gems,
    all_cells,
};

/// A special gem that clears a fixed pattern around its own cell.
struct PatternEffect {
    int id;
    Pattern (*pattern)(const BoardState& board, Pos origin);
    Hold hold = Hold::none;
    /// From the firing to the first group, between two groups, and from the last one to the release.
    Duration start_delay{};
    Duration iter_delay{};
    Duration unfreeze_delay{};
    /// When given, the sound and the first group wait for the effect's clip to reach this label.
    std::string_view cue;
    /// The two parts of a sweep's clip that fly back and forth along it, and the way forth.
    std::array<std::string_view, 2> riders;
    Pos heading;
    /// Thrown onto the ring of cells around the pattern.
    int dynamites = 0;
};

/// Null for any other special gem.
const PatternEffect* find_pattern_effect(int id);

/// The cells exactly two steps away, diagonal steps included.
std::vector<Pos> dynamite_ring(const BoardState& board, Pos origin);

}  // namespace pendrake
