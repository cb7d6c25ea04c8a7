#pragma once

#include <functional>

#include "engine/scope.h"
#include "gems/rules/swaps.h"

namespace pendrake {

class Board;

/// Shows a possible move, once, after the board and the player have been still for a while.
class Hint {
public:
    /// `welcome` is asked when the time has come.
    Hint(Board& board, std::function<bool()> welcome);

    /// Hides it and starts the wait anew.
    void reset_hint();
    void hide_hint();

private:
    void display_hint(Swap pair);

    Board& board_;
    std::function<bool()> welcome_;
    Scope scope_;
};

}  // namespace pendrake
