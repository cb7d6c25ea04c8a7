#pragma once

#include "engine/time.h"

namespace pendrake::gems {

/// The board's timings that more than one of its parts relies on. Those of the special gems that clear a pattern are in
/// the table of rules/effect_patterns.cpp.
struct Config {
    /// A fall over one cell; also the least time between two gems that enter through the same cell.
    static constexpr Duration FALL_TIMEOUT = 200ms;
    static constexpr Duration SWAP_TIMEOUT = 200ms;
    static constexpr Duration SHUFFLE_TIMEOUT = 2000ms;
    /// The fading of a field that is replaced.
    static constexpr Duration DISAPPEAR_TIMEOUT = 500ms;
    /// A cell stays frozen this long after its gem was removed.
    static constexpr Duration REMOVE_DELAY = 200ms;
    static constexpr Duration LIGHTNING_TIMEOUT = 500ms;
    static constexpr Duration LIGHTNING_DELAY = 200ms;
    /// The beat of both gravity and the search for matches.
    static constexpr Duration PASS_PERIOD = 50ms;

    /// The candies: how many gems become special ones, and the time between two.
    static constexpr struct {
        int total;
        Duration delay;
    } PAID_BONUS5{5, 300ms};

    /// No rule reads these at present.
    static constexpr Duration CELL_BONUS_TIMEOUT = 200ms;
    static constexpr Duration FIRE_DURATION = 300ms;
    static constexpr double FALL_CONST = 0.003;
    static constexpr int BOMB_SPAN = 3;
    static constexpr int FIRE_SPAN = 8;
    static constexpr int LIGHTNING_SPAN = 10;
    static constexpr int TOTAL_NORMAL = 7;
};

}  // namespace pendrake::gems
