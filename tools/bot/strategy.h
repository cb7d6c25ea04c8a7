#pragma once

#include "engine/enum_names.h"
#include "gems/rules/swaps.h"
#include "shell/services/targets.h"

namespace pendrake {

/// How far a player thinks about a move.
enum class PlayStyle {
    /// Weighs what each move would hit, and also what it would bring nearer: gems beside a goal, items to bring down,
    /// low moves that shift more gems.
    seasoned,
    /// Weighs only what the move itself clears, and a special gem that it makes by the cells that gem would reach.
    plain,
    /// Plain, but works at what the targets still need, as a person does: it brings items down by the cells under them,
    /// makes for the last few tiles, and goes most for the gems of which most are still wanted.
    keen,
    /// Plain, but it does not always find the best move: it picks at random among its few best, the better ones the
    /// more often.
    casual,
};
inline constexpr EnumNames<PlayStyle, 4> PLAY_STYLES{"seasoned", "plain", "keen", "casual"};

/// What a player knows when choosing a move.
struct Situation {
    BoardState board;
    /// With the amounts that are still to collect.
    std::vector<Target> targets;
    /// The special gems that long matches may leave on this level.
    std::vector<int> possible_bonus;
};

/// The move that looks best at a glance: it weighs what each would hit, but foresees no cascade, and its judgement
/// wavers a little. None when there is no move.
std::optional<Swap> choose_move(const Situation& situation, Random& random, PlayStyle style = PlayStyle::seasoned);

}  // namespace pendrake
