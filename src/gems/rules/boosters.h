#pragma once

#include "config/records.h"
#include "gems/rules/board_state.h"

namespace pendrake {

/// The hammer, the broom and the colour booster are dragged onto a cell; the others are only pressed.
bool is_dragged(BonusId booster);

/// The cells that a dragged booster hits when it is dropped on a cell. None where it does not apply.
std::vector<Pos> booster_targets(const BoardState& board, BonusId booster, Pos pos);

/// The cells around one that a dragged booster could take: the hammer and the broom those of the square of nine, the
/// colour booster the unblocked ones among its targets.
std::vector<Pos> booster_area(const BoardState& board, BonusId booster, Pos pos);

}  // namespace pendrake
