#pragma once

#include "gems/rules/board_state.h"

namespace pendrake {

/// What kinds the free normal gems may be of, which a reshuffle lays out anew.
enum class Deal {
    /// Those that they are: a reshuffle only changes their places.
    as_dealt,
    /// Any kind, each of them, as on a field that is still to be dealt.
    any_kind,
};

/// Whether some layout of the free normal gems would give a move that the hint can find. A board without one never
/// moves again, however often it is reshuffled.
bool check_mendable(const BoardState& board, Deal deal);

}  // namespace pendrake
