#include "gems/effects/bats.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/random.h"
#include "gems/board_events.h"
#include "gems/effects/strikes.h"
#include "gems/field/board.h"
#include "gems/rules/strike_targets.h"

namespace pendrake {
namespace {

constexpr std::size_t BAT_COUNT = 12;
constexpr Duration FLIGHT = 1500ms;
constexpr double TURNING_HEIGHT = -200;
constexpr double START_SPREAD = 50;
/// They turn at different heights, or they would fly as one rigid row.
constexpr double TURN_SPREAD = 260;
constexpr double DIVE_OVERSHOOT = 100;
/// A bat strikes from this far above the centre of its target.
constexpr double STRIKE_RANGE = 10;
constexpr double OUT_OF_SIGHT = 50;

/// The bats turn and vanish beyond the stage's edges, however small the board is drawn.
double ceiling(const Board& board) { return std::min(TURNING_HEIGHT, board.from_stage({0, -OUT_OF_SIGHT}).y); }

double ground(const Board& board) {
    const double height = board.config->dim.H;
    return std::max(height, board.from_stage({0, height + OUT_OF_SIGHT}).y);
}

void strike(Board& board, Scope& scope, Pos target) {
    hold_cells(board, std::array{target});
    soft_hit(board, std::array{target});
    Clip& stones = board.play_clip("BatStones", target);
    scope.listen(stones, CLIP_STOPPED, [&board, target] { release_cells(board, std::array{target}); });
}

void dive(Board& board, Scope& scope, const ClipPtr& bat) {
    const std::optional<Pos> target = pick_strike_target(board.state(), board.random);
    if (!target) return bat->remove();
    const Point aim = board.point_of(*target);

    bat->set_scale_y(-bat->scale_y());
    bat->set_x(aim.x);
    board.scope.tween(*bat, FLIGHT).y(std::max(ground(board), aim.y) + DIVE_OVERSHOOT).then([bat] { bat->remove(); });
    // Having passed counts, since a diving bat covers more than a cell's height in a few frames.
    scope.when([bat, aim] { return bat->y() > aim.y - STRIKE_RANGE; },
               [&board, &scope, target] { strike(board, scope, *target); });
}

}  // namespace

void send_bats(Board& board, Scope& scope) {
    board.send(MAKE_DRACULA_RESIZE);
    board.play_sound("paid_bonus6");

    std::vector<Pos> starts = board.state().where([](const CellState& cell) { return !cell.holds(GemType::bonus); });
    board.random.shuffle(starts);
    starts.resize(std::min(starts.size(), BAT_COUNT));
    for (const Pos start : starts) {
        const Point below{board.point_of(start).x, ground(board) + board.random.between(0, START_SPREAD)};
        const ClipPtr bat = board.layers.moving_holder.add(board.make("FlyingBat"), below);
        bat->go_to_and_play(1 + board.random.below(bat->frame_count()));
        const double turn = ceiling(board) - board.random.between(0, TURN_SPREAD);
        scope.tween(*bat, FLIGHT).y(turn).then([&board, &scope, bat] { dive(board, scope, bat); });
    }
}

}  // namespace pendrake
