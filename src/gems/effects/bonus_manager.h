#pragma once

#include "config/records.h"
#include "engine/scope.h"
#include "gems/rules/pos.h"

namespace pendrake {

class Board;

/// What the special gems and the pressed boosters do to the board. Effects overlap freely and share only the cells.
class BonusManager {
public:
    explicit BonusManager(Board& board);

    /// Fires a special gem that has just been removed from the cell. An unknown id does nothing.
    void apply_bonus(Pos pos, int id);
    /// Only plays the clip of a special gem that clears a pattern.
    void show_bonus_anim(Pos pos, int id);
    /// Shakes the gems around a cell that a dragged booster could take.
    void add_shake(BonusId booster, Pos pos);

    void apply_candies();
    void apply_dracula();
    void apply_reshuffle();

    /// Turns that many normal gems into special ones, one at a time.
    void apply_candy(int total, Scope::Action on_complete = {});
    /// Lets the free normal gems trade places, unless they are already doing so. It promises no move.
    void shuffle_gems();
    /// Fires one resting special gem a turn, until the turns or the special gems run out.
    void explode_bonuses(int turns, Scope::Action on_complete);

    /// Whether an effect has yet to act on the cells.
    bool busy() const { return scope_.busy(); }

private:
    void make_candy();
    void show_tornado();

    Board& board_;
    Handle reshuffling_;
    /// What is only for show belongs to the board's scope instead.
    Scope scope_;
};

}  // namespace pendrake
