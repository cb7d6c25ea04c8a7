#pragma once

#include "gems/rules/swaps.h"
#include "shell/services/targets.h"

namespace pendrake {

/// What a player knows when choosing a move.
struct Situation {
    BoardState board;
    /// With the amounts that are still to collect.
    std::vector<Target> targets;
    /// Whether long matches leave special gems on this level.
    bool makes_specials = false;
};

/// The move that looks best at a glance: it weighs what each would hit, but foresees no cascade, and its judgement
/// wavers a little. None when there is no move.
std::optional<Swap> choose_move(const Situation& situation, Random& random);

}  // namespace pendrake
