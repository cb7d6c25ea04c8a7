#pragma once

#include <map>

#include "engine/scope.h"
#include "gems/rules/matches.h"

namespace pendrake {

class Board;
class Gem;
class GemsUtils;

/// Creates the gems, and lets gravity fill the empty cells on a steady beat whenever something has asked for it.
class Refill {
public:
    Refill(Board& board, GemsUtils& gems_utils);

    void start_level();
    /// Asks for a pass.
    void set_exploded_gems() { pass_due_ = true; }
    /// Asks for a pass if a cell below this one is waiting.
    void check_stability(Pos pos);
    bool pass_due() const { return pass_due_; }

    /// The first gem of a new cell; it falls in with the next pass.
    void create_first_gem(Pos pos);
    /// A special gem is born in an empty cell; an ordinary one, if the level has none of that class.
    void create_bonus_gem(const EarnedBonus& bonus);

private:
    void update_gems_position();
    void move_down(Pos from, Pos to);
    Gem& create_gem(Pos pos, const GemInfo& info);
    void drop_in(Gem& gem, bool first_fall);

    Board& board_;
    GemsUtils& gems_utils_;
    bool pass_due_ = false;
    /// By top cell: the earliest time at which another gem may set off through it.
    std::map<Pos, Duration> fall_map_;
    Scope scope_;
};

}  // namespace pendrake
