/*
 * Picks the effect for a special gem's id and hands it scope_, in which its pending hits wait and
 * which busy() asks about. The boosters come in by other ways but run in the same scope, and send
 * BONUS_USED once started, not once done. Cells are read from a fresh board state at each step,
 * since overlapping effects may have changed them in between.
 */
#include "gems/effects/bonus_manager.h"

#include "engine/display/clip.h"
#include "engine/random.h"
#include "gems/config.h"
#include "gems/effects/bats.h"
#include "gems/effects/lightning.h"
#include "gems/effects/pattern_blast.h"
#include "gems/effects/strikes.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"
#include "gems/field/signals.h"
#include "gems/rules/boosters.h"

namespace pendrake {
namespace {

// The strikes are leaps beyond the gem's own cell, which is hit as well: id 14 hits that cell and
// then up to 15 gems.
constexpr struct {
    int id;
    int strikes;
} LIGHTNINGS[] = {{13, 10}, {14, 15}, {15, 20}};
constexpr int BATS_ID = 16;

constexpr std::array BONUS_TYPES{BonusType::line_of_four, BonusType::line_of_five, BonusType::corner};
constexpr Duration FIRING_TURN = 400ms;

}  // namespace

BonusManager::BonusManager(Board& board) : board_(board), scope_(board.scope.scheduler()) {}

void BonusManager::apply_bonus(Pos pos, int id) {
    if (const PatternEffect* effect = find_pattern_effect(id)) return fire_pattern(board_, scope_, *effect, pos);
    if (id == BATS_ID) return send_bats(board_, scope_);
    for (const auto& lightning : LIGHTNINGS) {
        if (lightning.id == id) fire_lightning(board_, scope_, pos, lightning.strikes);
    }
}

void BonusManager::show_bonus_anim(Pos pos, int id) {
    if (const PatternEffect* effect = find_pattern_effect(id)) show_pattern(board_, *effect, pos);
}

void BonusManager::add_shake(BonusId booster, Pos pos) {
    for (const Pos cell : booster_area(board_.state(), booster, pos)) {
        if (Gem* gem = board_.gem_at(cell)) gem->add_shake();
    }
}

void BonusManager::apply_candies() {
    apply_candy(gems::Config::PAID_BONUS5.total);
    board_.send(BONUS_USED);
}

void BonusManager::apply_dracula() {
    send_bats(board_, scope_);
    board_.send(BONUS_USED);
}

void BonusManager::apply_reshuffle() {
    // shuffle_gems makes the same check, but without this one a press during a shuffle would still
    // report a booster as used.
    if (reshuffling_.active()) return;
    shuffle_gems();
    board_.send(BONUS_USED);
}

void BonusManager::apply_candy(int total, Scope::Action on_complete) {
    scope_.repeat(gems::Config::PAID_BONUS5.delay, total,
                  [this, total, on_complete = std::move(on_complete)](int step) {
                      make_candy();
                      // Steps count from 0, so with a total of 3 the action runs in step 2, even
                      // if that step found no gem to turn.
                      if (step + 1 == total && on_complete) on_complete();
                  });
}

void BonusManager::make_candy() {
    const std::vector<Pos> candidates = board_.state().where(&CellState::holds_free_normal);
    if (candidates.empty() || board_.level->possible_bonus.empty()) return;
    board_.send(CREATE_BONUS_GEM, {board_.random.pick(candidates), board_.random.pick(BONUS_TYPES)});
    board_.play_sound("paid_bonus5");
}

void BonusManager::shuffle_gems() {
    if (reshuffling_.active()) return;
    // The empty action makes this a mere timer, whose handle turns a second shuffle away until the
    // timeout.
    reshuffling_ = scope_.after(gems::Config::SHUFFLE_TIMEOUT, [] {});

    const std::vector<Pos> cells = board_.state().where(&CellState::holds_free_normal);
    std::vector<std::shared_ptr<Gem>> gems;
    // All the gems leave before one is put back, so each cell is empty when its new gem arrives. A
    // gem may draw its old cell again.
    for (const Pos pos : cells) gems.push_back(board_.field_items.at(pos)->remove_gem());
    board_.random.shuffle(gems);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        board_.field_items.at(cells[i])->add_gem(gems[i]);
        gems[i]->move_shuffle();
    }
    show_tornado();
    board_.play_sound("paid_bonus3");
}

/// It hangs from the middle of the open cells' top row.
void BonusManager::show_tornado() {
    const Rect cells = board_.layers.field_items_holder.bounds();
    board_.play_clip("Tornado", {}).set_position({cells.centre().x, cells.y + board_.cell_size.y / 2});
}

void BonusManager::explode_bonuses(int turns, Scope::Action on_complete) {
    const BoardState state = board_.state();
    std::vector<Pos> specials = state.where([](const CellState& cell) { return cell.holds(GemType::bonus); });
    if (specials.empty() || turns <= 0) return on_complete();

    // Moving special gems are dropped only after the check for none at all, so a turn in which all
    // of them are moving hits nothing but is still spent waiting. With one turn and one resting
    // gem, it is hit now and on_complete runs 400 ms later.
    std::erase_if(specials, [&](Pos pos) { return state.at(pos)->gem->dynamical(); });
    if (!specials.empty()) soft_hit(board_, std::array{board_.random.pick(specials)});
    scope_.after(FIRING_TURN,
                 [this, turns, on_complete = std::move(on_complete)] { explode_bonuses(turns - 1, on_complete); });
}

}  // namespace pendrake
