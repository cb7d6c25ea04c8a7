/*
 * Gems that have come to rest are gathered as candidates, and a steady beat looks for lines
 * through them and sends REMOVE_GEM for the cells it finds. Special gems, sinking gems and expired
 * coins form no line here and are judged as soon as they arrive. The combo grows by one with each
 * pass that finds a line. update_field has to run before a gem is asked for, because it builds the
 * dealer.
 */
#include "gems/control/gems_utils.h"

#include "config/config.h"
#include "gems/config.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"

namespace pendrake {
namespace {

constexpr int HIGHEST_COMBO_COEF = 6;

}  // namespace

GemsUtils::GemsUtils(Board& board) : board_(board), scope_(board.scope.scheduler()) {}

void GemsUtils::start_level() {
    scope_.every(gems::Config::PASS_PERIOD, [this] {
        if (has_candidates()) check_explode_gems();
    });
}

void GemsUtils::update_field(const Field& field) {
    candidates_.clear();
    swap_items_.clear();
    reset_combo();
    const auto& coins = board_.config->money_gems;
    dealer_.emplace(*board_.level, field, board_.level_id >= coins.start_level ? coins.frequency : 0, board_.random);
}

void GemsUtils::update_candidates(const Arrival& arrival) {
    Gem* gem = board_.gem_at(arrival.pos);
    if (!gem) return;
    const GemState& state = gem->state();
    if (state.removable()) {
        candidates_.push_back(arrival.pos);
        if (arrival.is_swap) swap_items_.push_back(arrival.pos);
    } else if (state.type == GemType::bonus) {
        const bool wanted = board_.surroundings.targets_panel.check_target_gem(state);
        if (arrival.is_swap || wanted) board_.send(REMOVE_GEM, {arrival.pos});
    } else if (state.sinks()) {
        if (check_bottom(arrival.pos)) board_.send(REMOVE_GEM, {arrival.pos});
    } else if (gem->expired()) {
        board_.send(REMOVE_MONEY, *gem);
    }
}

// A combo_ of 0 gives 1; 5 and anything above it gives 6.
int GemsUtils::get_combo_coef() const { return std::min(combo_ + 1, HIGHEST_COMBO_COEF); }

// The bottom is wherever no cell lies directly below, whatever the row.
bool GemsUtils::check_bottom(Pos pos) const { return !board_.field_items.at(pos + DOWN); }

void GemsUtils::check_explode_gems() {
    // Both lists are emptied before any request goes out, so an arrival reported from then on
    // waits for the next pass.
    const std::vector<Pos> swap_items = std::exchange(swap_items_, {});
    const MatchedCells matched = find_matches(board_.state(), std::exchange(candidates_, {}));
    const std::vector<Pos> cells = matched.positions();
    if (cells.empty()) return;

    const bool earns = !board_.level->possible_bonus.empty();
    const auto bonus = earns ? create_bonus(matched, swap_items, board_.random) : std::nullopt;
    for (const Pos pos : cells) {
        board_.send(REMOVE_GEM, {pos, bonus && bonus->pos == pos ? std::optional(bonus->bonus_type) : std::nullopt});
    }
    // Only now, so that every gem of one pass scores alike.
    ++combo_;
    board_.play_sound("combo" + std::to_string(combo_));
}

}  // namespace pendrake
