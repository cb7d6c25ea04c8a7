#pragma once

#include "engine/event.h"
#include "level/level_context.h"

namespace pendrake {

struct Level;

inline constexpr EventType<> NO_MOVES{"NO_MOVES"};
inline constexpr EventType<> NO_TIME{"NO_TIME"};

/// The moves or the seconds that are left. Sends the events above, and SOUND_EVENT.
class LevelLimitation : public Emitter {
public:
    LevelLimitation(const LevelContext& context, Clip& clip);

    void update_level(const Level& level);
    void update_language();

    bool timed() const { return timed_; }
    /// None on a time level.
    int get_moves_left() const { return moves_; }
    int get_moves() const { return moves_; }
    /// In seconds.
    int get_time() const { return timeout_; }
    /// Whether the limit, of either kind, is used up.
    bool check_no_moves() const { return (timed_ ? timeout_ : moves_) <= 0; }
    Point get_moves_pt() const;

    void update_moves(int delta = -1);
    /// Gives up a move for the bonus of a won level, without a warning.
    void remove_post_level_moves();
    void start_timer();
    void stop_timer() { timer_.cancel(); }
    /// Takes the moves or seconds that were bought with the coins at that stage point.
    void add_extra_bonus(Point coin_pt);

    bool level_failed = false;

private:
    static constexpr int A_FEW_MOVES = 5;
    static constexpr int A_LITTLE_TIME = 10;

    void tick();
    void display_moves();
    void display_time();
    /// Warns with that sound when the limit is low.
    void show_urgency(bool low, const char* sound_name);
    void fly_coin(Point coin_pt);

    LevelContext context_;
    Clip& clip_;
    Clip& txt_mc_;
    bool timed_ = false;
    int moves_ = 0;
    int timeout_ = -1;
    Handle timer_;
};

}  // namespace pendrake
