#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "gems/rules/gem_state.h"
#include "gems/rules/pos.h"

namespace pendrake {

class Board;

/// One piece on the board, with its movements. It reports the pointer, and each time it settles, through the board.
///
/// Only its clips are pooled. The gem itself ends when its cell lets go of it, and with it everything it had pending,
/// so hold it by a weak pointer.
class Gem : public std::enable_shared_from_this<Gem> {
public:
    /// It appears at rest at the point of its cell.
    Gem(Board& board, const GemInfo& info, Pos pos);

    const GemState& state() const { return state_; }
    Pos get_pos() const { return pos_; }
    void update_pos(Pos pos) { pos_ = pos; }
    /// Where it is drawn.
    Point get_location() const;
    /// The same on the stage.
    Point get_center_pt() const;
    Clip& content() const { return *content_; }
    void set_hidden(bool hidden);
    /// Leaves a picture of itself that fades away, whatever becomes of the gem.
    void leave_afterimage(Duration fade);

    /// Waits unseen above a top cell, to fall from there into its own cell. A first fall lands without a sound.
    void enter_through(Pos top_cell, Duration fall_delay, bool first_fall);
    /// Adds a point to the way of its next fall.
    void add_middle_point(Point point);
    /// Sets off if it has a way to go.
    void fall();
    /// Moves to the cell that it has been given.
    void move_swap();
    void move_shuffle();
    /// A refused swap: to the other cell and back.
    void move_fail(Pos other);
    /// Throws it off the stage.
    void move_explode();
    void animate_bonus();

    /// The selection ends by itself when the gem is hidden or starts to move.
    bool selected() const { return selection_ != nullptr; }
    void show_selection();
    void hide_selection();
    void bring_to_front();
    /// Follows a drag; a zero offset puts it back.
    void pull(Point offset);
    bool pulled() const { return pulled_; }
    void add_shake();
    void remove_shake();

    /// Offers it to the match rules, which may well remove it.
    void update_candidate(bool is_swap = false);

    /// Whether it is a coin whose time is up.
    bool expired() const;
    /// Fades an expired coin out, once, and then acts.
    void fade_out(Scope::Action then);

    /// Gives its clips back to the pool.
    void destroy();
    /// Leaves its clip on the board, for the caller to remove.
    ClipPtr abandon();

private:
    void listen_to_pointer();
    void start_moving(Motion motion);
    void advance_fall(Duration elapsed);
    void crop_to_entrance();
    void land();
    void bounce();
    /// Without reporting the arrival.
    void come_to_rest();
    void settle(bool is_swap);

    Board& board_;
    GemState state_;
    Pos pos_;

    ClipPtr clip_;
    /// Each of these has a movement to itself: the body bounces, the holder shakes and the content is born.
    Clip& body_;
    Clip& content_holder_;
    ClipPtr content_;
    ClipPtr selection_;
    bool pulled_ = false;

    std::vector<Point> middle_points_;
    Duration fall_delay_{};
    bool first_fall_ = false;
    /// While it enters, nothing of it shows above this height.
    std::optional<double> entrance_;

    std::optional<Duration> expiry_;
    bool money_removing_ = false;

    Handle falling_;
    Handle bouncing_;
    Handle shaking_;
    Scope scope_;
};

}  // namespace pendrake
