#pragma once

#include <memory>

#include "engine/scope.h"
#include "gems/rules/swaps.h"

namespace pendrake {

class Board;
class Gem;
class TutorialManager;

/// Turns presses and drags into swaps: two presses on neighbours, or one drag of half a cell. It sends UPDATE_MOVES for
/// each swap that it accepts.
class SwapInput {
public:
    SwapInput(Board& board, const TutorialManager& tutorial);

    bool moves_blocked() const { return moves_blocked_; }
    void set_moves_blocked(bool blocked) { moves_blocked_ = blocked; }

    /// `pt` is on the stage.
    void press(Gem& gem, Point pt);
    /// Puts a dragged gem back. It stays selected, so that a press on a neighbour still swaps the two.
    void release();

private:
    /// Null when there is none, or it has since been removed, hidden or set moving.
    Gem* selected_gem() const;
    bool can_press(const Gem& gem) const;
    void select(Gem& gem, Point pt);
    void drag(Point offset);
    void swap_gems(Gem& pressed, Gem& selected);

    Board& board_;
    const TutorialManager& tutorial_;
    bool moves_blocked_ = false;
    std::weak_ptr<Gem> selected_gem_;
    /// Listens to the stage from a press to its release.
    Scope drag_;
};

}  // namespace pendrake
