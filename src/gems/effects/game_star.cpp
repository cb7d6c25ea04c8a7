/*
 * Throws stars as functors that the board's scope calls until they return true, each call moving a
 * star by one step. A star that has stopped fades together with its clip, which is then removed.
 * Nothing here touches the cells or their gems.
 */
#include "gems/effects/game_star.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/random.h"
#include "gems/field/board.h"

namespace pendrake {
namespace {

constexpr int STAR_COUNT = 3;
constexpr double FLOOR_MARGIN = 20;
constexpr Duration TIME_UNIT = 200ms;
constexpr double DAMPING = 0.91;
constexpr double HARD_BOUNCE = 30;
constexpr double STOPPING_SPEED = 10;
constexpr Duration FADE = 1s;

/// Its steps grow with its age, which makes it hang in the air and then plunge. Gravity is 1.
class GameStar {
public:
    GameStar(Board& board, Node& star, double bottom_y)
        : board_(board), star_(star), bottom_y_(bottom_y), started_(board.scope.now()) {
        const double side = board.random.chance(0.5) ? 1 : -1;
        speed_ = {side * board.random.between(10, 20), -board.random.between(20, 40)};
    }

    /// Moves it on by a frame, and returns whether it has stopped.
    bool operator()() {
        // Since y grows downwards, a rising star has a negative speed. At 400 ms t is 2, so a
        // speed of (10, -20) becomes (9.1, -16.38) and the star moves by (18.2, -30.76).
        const double t = to_seconds(board_.scope.now() - started_) / to_seconds(TIME_UNIT);
        speed_ = (speed_ + Point{0, t}) * DAMPING;
        const Point step = speed_ * t + Point{0, t * t / 2};
        star_.set_position(star_.position() + step);
        if (star_.y() <= bottom_y_) return false;

        if (std::abs(step.x) + std::abs(step.y) > HARD_BOUNCE) board_.play_sound("star_fall");
        star_.set_y(bottom_y_);
        speed_.y = -speed_.y;
        return std::abs(speed_.y) < STOPPING_SPEED;
    }

private:
    Board& board_;
    Node& star_;
    double bottom_y_;
    Duration started_;
    Point speed_;
};

}  // namespace

void scatter_stars(Board& board, Pos pos) {
    const Point origin = board.point_of(pos);
    // The star is a part of a clip that is placed at the origin, so the floor is measured from
    // there.
    const double bottom_y = board.from_stage({0, board.config->dim.H - FLOOR_MARGIN}).y - origin.y;
    for (int i = 0; i < STAR_COUNT; ++i) {
        const ClipPtr particle = board.layers.moving_holder.add(board.make("GameStar"), origin);
        board.scope.when(GameStar(board, particle->part("star"), bottom_y), [&board, particle] {
            board.scope.tween(*particle, FADE).alpha(0).then([particle] { particle->remove(); });
        });
    }
}

}  // namespace pendrake
