#include "gems/effects/lightning.h"

#include "engine/display/clip.h"
#include "gems/config.h"
#include "gems/effects/strikes.h"
#include "gems/field/board.h"
#include "gems/rules/strike_targets.h"

namespace pendrake {
namespace {

/// The art runs down from its origin.
void show_line(Board& board, Pos source, Pos target) {
    const Point way = board.point_of(target - source);
    Clip& line = board.play_clip("LightningLine", source);
    line.set_scale_y(distance({}, way) / line.height());
    line.set_rotation(std::atan2(way.y, way.x) / radians(1) - 90);
}

void strike(Board& board, Scope& scope, Pos target) {
    board.field_items.at(target)->add_lightning();
    hold_cells(board, std::array{target});
    soft_hit(board, std::array{target});
    scope.after(gems::Config::LIGHTNING_TIMEOUT, [&board, target] { release_cells(board, std::array{target}); });
}

/// A crackle at every strike would be a steady buzz over a long chain, and over several at once. It is heard at the
/// first strikes, then ever more seldom (the 4th, the 8th, the 16th...), and at the last.
bool sounds(int strike, bool last) { return last || (strike & (strike - 1)) == 0; }

void generate_lightning(Board& board, Scope& scope, Pos source, int strikes_left, int struck) {
    if (strikes_left == 0) return;
    scope.after(gems::Config::LIGHTNING_DELAY, [&board, &scope, source, strikes_left, struck] {
        const std::optional<Pos> target = pick_strike_target(board.state(), board.random);
        if (!target) return;
        show_line(board, source, *target);
        strike(board, scope, *target);
        if (sounds(struck + 1, strikes_left == 1)) board.play_sound("bonus_use13");
        generate_lightning(board, scope, *target, strikes_left - 1, struck + 1);
    });
}

}  // namespace

void fire_lightning(Board& board, Scope& scope, Pos origin, int strikes) {
    strike(board, scope, origin);
    generate_lightning(board, scope, origin, strikes, 0);
}

}  // namespace pendrake
