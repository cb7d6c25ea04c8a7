/*
 * A hit is first offered to the cell's obstacle, and only if none takes it does it reach the gem.
 * The gem is then scored, counted towards a target, fired or exploded, and taken out of its cell,
 * which stays frozen for a moment. When the freeze ends, a special gem may be born there, and
 * Refill is asked for a pass. Coins take a shorter way, without score or neighbours.
 */
#include "gems/control/removal.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "gems/board_events.h"
#include "gems/config.h"
#include "gems/control/gems_utils.h"
#include "gems/control/refill.h"
#include "gems/control/tutorial_manager.h"
#include "gems/effects/bonus_manager.h"
#include "gems/effects/game_star.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"

namespace pendrake {
namespace {

CollectedGem collected(const Board& board, const Gem& gem) {
    return {gem.state(), gem.content(), board.stage_point_of(gem.get_pos())};
}

void show_score_popup(Board& board, Pos pos, int score) {
    const ClipPtr popup = board.layers.moving_holder.add(board.make("ScorePopup"), board.point_of(pos) + Point{0, -20});
    popup->text("txt").set_text(std::to_string(score));
    board.scope.tween(*popup, 500ms).by({0, -20});
    board.scope.tween(*popup, 500ms).alpha(0.2).ease(Ease::cubic_in).then([popup] { popup->remove(); });
}

}  // namespace

void Removal::hit(const RemovalRequest& request) {
    FieldItem* cell = board_.field_items.at(request.pos);
    if (!cell) return;
    // An obstacle takes up the whole hit, so the gem in the same cell stays and nothing is scored.
    if (cell->check_obstacle_remove()) return refill_.set_exploded_gems();

    Gem* gem = cell->get_gem();
    if (!gem) return;
    const GemType type = gem->state().type;
    if (type == GemType::money) return collect_money(*gem);
    if (type == GemType::bottom) board_.play_sound("bottom_complete");
    if (type == GemType::fireball) board_.play_sound("fireball_complete");
    remove_gem(*cell, request);
}

void Removal::remove_gem(FieldItem& cell, const RemovalRequest& request) {
    const Pos pos = request.pos;
    // This is a copy, because the state is still needed after destroy_gem has taken the gem away.
    const GemState gem = cell.get_gem()->state();
    TargetCounter& targets = board_.surroundings.targets_panel;
    show_score(pos);
    cell.remove_tile();

    // A special gem that counts towards a target is collected and does not fire. One that is not
    // wanted fires and gets no explosion of its own.
    const bool wanted = gem.sinks() || targets.check_target_gem(gem);
    const bool fires = !wanted && gem.type == GemType::bonus;
    // The gem itself is needed here, so this has to come before destroy_gem.
    if (wanted) targets.move_gem(collected(board_, *cell.get_gem()));
    if (gem.type == GemType::bottom) scatter_stars(board_, pos);
    if (!wanted && !fires) cell.add_explosion(gem);
    destroy_gem(pos, request.bonus_type);

    // The cell has given up its gem by now. A chain that comes back to it finds nothing to fire,
    // so two special gems that hit each other do not go on for ever.
    if (fires) bonus_manager_.apply_bonus(pos, gem.id);
    if (gem.removable() && !request.soft) check_neighbours(pos);
}

void Removal::show_score(Pos pos) {
    const std::vector<int>& by_step = board_.config->score.normal;
    // Steps past the end of the table use its last entry: with three entries, step 2 reads index 1
    // and step 6 reads index 2. The table needs at least one entry.
    const int score = by_step[std::min<std::size_t>(gems_utils_.get_combo_coef(), by_step.size()) - 1];
    if (score > 0) show_score_popup(board_, pos, score);
    board_.send(UPDATE_SCORE, {score});
}

void Removal::check_neighbours(Pos pos) {
    for (const Pos side : SIDES) {
        FieldItem* cell = board_.field_items.at(pos + side);
        if (!cell) continue;
        // A passive gem goes when a neighbour is removed. Any other cell is just told of it, and
        // its gem is not hit.
        if (cell->state().holds(GemType::passive)) {
            remove_gem(*cell, {pos + side});
        } else {
            cell->explode_neighbour_block();
        }
    }
}

/// The freeze keeps gravity from filling the cell before its special gem is born.
void Removal::destroy_gem(Pos pos, std::optional<BonusType> bonus_type) {
    FieldItem& cell = *board_.field_items.at(pos);
    cell.destroy_gem();
    cell.freeze(gems::Config::REMOVE_DELAY, [this, pos, bonus_type] {
        if (bonus_type) {
            refill_.create_bonus_gem({pos, *bonus_type});
            board_.play_sound("bonus_create");
        }
        // The special gem is put in before the pass is asked for, so gravity finds the cell taken.
        refill_.set_exploded_gems();
    });
}

void Removal::collect_money(Gem& coin) {
    const Pos pos = coin.get_pos();
    if (coin.state().dynamical() || !tutorial_.allow_click(pos)) return;
    board_.send(MOVE_GEM_MONEY, collected(board_, coin));
    board_.play_sound("coin_take");
    destroy_gem(pos);
}

void Removal::expire_money(Gem& coin) {
    // The fade ends with the coin, and the coin may fall meanwhile, so it is asked for its cell only at the end.
    coin.fade_out([this, &coin] { destroy_gem(coin.get_pos()); });
}

void Removal::replace_by_bonus(const EarnedBonus& bonus) {
    FieldItem& cell = *board_.field_items.at(bonus.pos);
    // The new gem takes the cell at once, so neither a freeze nor a gravity pass is needed.
    cell.destroy_gem();
    cell.show_candy_light();
    refill_.create_bonus_gem(bonus);
}

}  // namespace pendrake
