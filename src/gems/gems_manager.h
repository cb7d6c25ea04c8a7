#pragma once

#include "gems/control/gems_utils.h"
#include "gems/control/hint.h"
#include "gems/control/refill.h"
#include "gems/control/removal.h"
#include "gems/control/swap_input.h"
#include "gems/control/tutorial_manager.h"
#include "gems/effects/bonus_manager.h"
#include "gems/effects/booster_cursor.h"

namespace pendrake {

/// The board's controller for one level. The work is done by its parts, a subject each; it routes the board's signals
/// to them, and runs the sequences that need several.
///
/// A move goes round like this: SwapInput swaps two gems; each reports when it rests; GemsUtils finds the lines through
/// them; Removal takes those away, with BonusManager for what the special gems do; Refill lets the others fall; and
/// they report in their turn.
class GemsManager {
public:
    explicit GemsManager(Board& board);

    /// Before the field's cells ask for their gems.
    void update_field(const Field& field);
    void start_level();
    /// Says what the level screen still has to hear. The rest ends with the object.
    void destroy() { cursor_.abort(); }

    void block_moves() { input_.set_moves_blocked(true); }
    /// A hint that fell due while moves were blocked was passed over, so it is armed anew.
    void unblock_moves() {
        input_.set_moves_blocked(false);
        reset_hint();
    }
    bool takes_moves() const;
    void game_pause();
    void reset_hint() { hint_.reset_hint(); }

    void start_tutorial(double field_scale);
    void finish_tutorial();
    const TutorialManager& tutorial() const { return tutorial_; }

    void set_cursor(BonusId bonus_id, Point pt) { cursor_.set_cursor(bonus_id, pt); }
    void apply_candies() { bonus_manager_.apply_candies(); }
    void apply_dracula() { bonus_manager_.apply_dracula(); }
    void apply_reshuffle();
    void apply_post_level_candies(Scope::Action callback);

    bool check_no_activity() const;
    void wait_for_quiet(Scope::Action callback) { wait_for_quiet(scope_, std::move(callback)); }
    /// How long the board has been busy since the player last acted; none while it is quiet.
    std::optional<Duration> restless_for() const;

private:
    void route_gem_signals();
    void route_pointer_signals();
    void item_down(const GemPress& press);
    void player_acted();
    void check_reshuffle();
    void wait_for_quiet(Scope& scope, Scope::Action callback);

    Board& board_;
    GemsUtils gems_utils_{board_};
    Refill refill_{board_, gems_utils_};
    BonusManager bonus_manager_{board_};
    BoosterCursor cursor_{board_, [this](BonusId booster, Pos pos) { return tutorial_.allow_booster(booster, pos); }};
    TutorialManager tutorial_{board_};
    Removal removal_{board_, gems_utils_, refill_, bonus_manager_, tutorial_};
    SwapInput input_{board_, tutorial_};
    Hint hint_{board_, [this] { return !tutorial_.active() && !input_.moves_blocked(); }};

    /// When the player last acted, or the board was last seen quiet.
    Duration calm_at_;
    /// The wait for the tutorial's next step, which a newer action starts anew.
    Scope tutorial_wait_;
    Scope scope_;
};

}  // namespace pendrake
