/*
 * Gravity works in passes: something sets pass_due_, and the next beat plans the falls, moves gems
 * between cells, creates those that enter from above and then sets them falling. First gems and
 * special gems are put into their cells directly, outside a pass. New gems, except special ones,
 * start above the top cell of their column, and fall_map_ spaces them out in time.
 */
#include "gems/control/refill.h"

#include "gems/config.h"
#include "gems/control/gems_utils.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"
#include "gems/rules/codes.h"
#include "gems/rules/gravity.h"

namespace pendrake {
namespace {

bool in_tutorial(const Level& level, Pos pos) {
    const Field& first = level.fields.front();
    return code_at(first.tutorial1, pos) != NO_CODE || code_at(first.tutorial2, pos) != NO_CODE;
}

}  // namespace

Refill::Refill(Board& board, GemsUtils& gems_utils)
    : board_(board), gems_utils_(gems_utils), scope_(board.scope.scheduler()) {}

void Refill::start_level() {
    scope_.every(gems::Config::PASS_PERIOD, [this] {
        if (pass_due_) update_gems_position();
    });
}

void Refill::check_stability(Pos pos) {
    // A gem can also slide down diagonally, so all three cells below are looked at.
    for (const Pos step : {DOWN, DOWN + LEFT, DOWN + RIGHT}) {
        const FieldItem* below = board_.field_items.at(pos + step);
        if (below && below->state().open()) set_exploded_gems();
    }
}

void Refill::create_first_gem(Pos pos) {
    GemInfo info = gems_utils_.get_gem_info(pos, std::nullopt);
    if (info.type == GemType::mark && in_tutorial(*board_.level, pos)) info.forced_mark = board_.next_forced_mark();
    drop_in(create_gem(pos, info), true);
}

void Refill::create_bonus_gem(const EarnedBonus& bonus) {
    Gem& gem = create_gem(bonus.pos, gems_utils_.get_gem_info(bonus.pos, bonus.bonus_type));
    if (gem.state().type == GemType::bonus) gem.animate_bonus();
}

/// A swap has cost a move, so the gems that it lines up are waited for like the two that it moves.
void Refill::update_gems_position() {
    // The marks are set on this copy, not on the gems. Gravity then leaves the lined-up gems where
    // they are, and the pass stays due, so the next beat looks again.
    BoardState state = board_.state();
    const std::vector<Pos> lined_up = find_coming_matches(state, gems_utils_.swap_items());
    for (const Pos pos : lined_up) state.at(pos)->gem->motion = Motion::moving;
    pass_due_ = !lined_up.empty();

    for (const auto& [from, to] : plan_falls(std::move(state))) {
        // A fall without a starting cell stands for a gem that enters from above.
        if (from) {
            move_down(*from, to);
        } else {
            drop_in(create_gem(to, gems_utils_.get_gem_info(to, std::nullopt)), false);
        }
    }
    // The gems set off after the whole plan is carried out, when their middle points are complete.
    // A gem in a frozen cell is left alone.
    board_.field_items.for_each([](Pos, FieldItem& cell) {
        if (cell.get_gem() && !cell.state().freezed) cell.get_gem()->fall();
    });
}

void Refill::move_down(Pos from, Pos to) {
    auto gem = board_.field_items.at(from)->remove_gem();
    gem->add_middle_point(board_.point_of(to));
    board_.field_items.at(to)->add_gem(std::move(gem));
}

Gem& Refill::create_gem(Pos pos, const GemInfo& info) {
    FieldItem& cell = *board_.field_items.at(pos);
    cell.add_gem(std::make_shared<Gem>(board_, info, pos));
    return *cell.get_gem();
}

/// Gems that enter through the same top cell queue up, however many one pass brings.
void Refill::drop_in(Gem& gem, bool first_fall) {
    Pos top = gem.get_pos();
    while (board_.field_items.at(top + UP)) top = top + UP;
    // Two gems that enter one free column in the same pass, at time t, start at t and t + 200 ms;
    // the second is told to wait 200 ms.
    const Duration start = std::max(scope_.now(), fall_map_[top]);
    fall_map_[top] = start + gems::Config::FALL_TIMEOUT;
    gem.enter_through(top, start - scope_.now(), first_fall);
}

}  // namespace pendrake
