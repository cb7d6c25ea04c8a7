#pragma once

#include <optional>
#include <string>

#include "engine/time.h"

namespace pendrake {

class Board;

/// Names the first of these that does not hold:
///  - the board comes to rest, and no cell stays frozen for good;
///  - at rest, every gem is in exactly one cell and is drawn there, and no cell that gravity can fill is empty.
///
/// `restless_for` is how long the board has been busy by itself; none while it is quiet.
std::optional<std::string> find_broken_invariant(const Board& board, std::optional<Duration> restless_for);

}  // namespace pendrake
