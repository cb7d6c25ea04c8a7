/*
 * Turns the board's signals into calls on the parts that handle them, and holds back whatever must
 * wait until the board is at rest. check_no_activity is the test of rest, and wait_for_quiet polls
 * it for the tutorial's steps, the show after a level and outside callers. The time in calm_at_
 * links the player's actions and the repeating stuck check to restless_for.
 */
#include "gems/gems_manager.h"

#include "gems/board_events.h"
#include "gems/config.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"
#include "gems/rules/stuck.h"

namespace pendrake {
namespace {

constexpr Duration QUIET_POLL = 200ms;
constexpr Duration RESHUFFLE_CHECK = 3s;

constexpr Duration TUTORIAL_START_DELAY = 100ms;
constexpr Duration TUTORIAL_STEP_DELAY = 500ms;

constexpr int SHOW_CANDIES = 5;
constexpr int SHOW_FIRINGS = 5;
constexpr Duration SHOW_FIRING_DELAY = 500ms;
constexpr Duration SHOW_SETTLE_TIME = 1s;

}  // namespace

// Listeners are added in the body, when every part they call exists. scope_ is the last member, so
// it is also destroyed first, ahead of those parts.
GemsManager::GemsManager(Board& board)
    : board_(board),
      calm_at_(board.scope.now()),
      tutorial_wait_(board.scope.scheduler()),
      scope_(board.scope.scheduler()) {
    route_gem_signals();
    route_pointer_signals();
}

void GemsManager::route_gem_signals() {
    scope_.listen(board_, CREATE_GEM, [this](Pos pos) { refill_.create_first_gem(pos); });
    scope_.listen(board_, CHECK_STABILITY, [this](Pos pos) { refill_.check_stability(pos); });
    scope_.listen(board_, SET_EXPLODED_GEMS, [this] { refill_.set_exploded_gems(); });
    scope_.listen(board_, UPDATE_CANDIDATE, [this](const Arrival& arrival) {
        gems_utils_.update_candidates(arrival);
        reset_hint();
    });
    scope_.listen(board_, REMOVE_GEM, [this](const RemovalRequest& request) { removal_.hit(request); });
    scope_.listen(board_, REMOVE_MONEY, [this](Gem& coin) { removal_.expire_money(coin); });
    scope_.listen(board_, CREATE_BONUS_GEM, [this](const EarnedBonus& bonus) { removal_.replace_by_bonus(bonus); });
}

void GemsManager::route_pointer_signals() {
    scope_.listen(board_, ITEM_DOWN, [this](const GemPress& press) { item_down(press); });
    scope_.listen(board_, ITEM_OVER, [this](Gem& gem) {
        if (!cursor_.active()) gem.add_shake();
    });
    scope_.listen(board_, ITEM_OUT, [this](Gem& gem) {
        if (!cursor_.previews(gem.get_pos())) gem.remove_shake();
    });
    scope_.listen(board_, UPDATE_MOVES, [this] {
        player_acted();
        gems_utils_.reset_combo();
        reset_hint();
    });
    scope_.listen(board_, MOVE_GEM_MONEY, [this] { player_acted(); });
    scope_.listen(board_, BONUS_USED, [this] { player_acted(); });
}

void GemsManager::update_field(const Field& field) {
    gems_utils_.update_field(field);
    refill_.set_exploded_gems();
    // Hidden, not armed anew: the next UPDATE_CANDIDATE does that, once a gem reports its arrival.
    hint_.hide_hint();
}

void GemsManager::start_level() {
    refill_.start_level();
    gems_utils_.start_level();
    scope_.every(RESHUFFLE_CHECK, [this] { check_reshuffle(); });
}

bool GemsManager::takes_moves() const {
    const bool tutorial_allows = !tutorial_.active() || tutorial_.shown_step();
    return !input_.moves_blocked() && !cursor_.active() && tutorial_allows && check_no_activity();
}

void GemsManager::game_pause() {
    hint_.hide_hint();
    input_.release();
    cursor_.cancel_drag();
}

void GemsManager::item_down(const GemPress& press) {
    if (cursor_.active()) return;
    if (press.gem.state().type == GemType::money) return removal_.collect_money(press.gem);
    // Gems on their way back from a wrong move would be missing from the shape that the lesson is about.
    if (tutorial_.active() && !check_no_activity()) return;
    input_.press(press.gem, press.pt);
    reset_hint();
}

void GemsManager::start_tutorial(double field_scale) {
    tutorial_.start_tutorial(field_scale);
    tutorial_wait_.after(TUTORIAL_START_DELAY, [this] {
        // Asked directly first, because wait_for_quiet looks only after a poll: a quiet board gets
        // its step after 100 ms instead of 300.
        if (check_no_activity()) return tutorial_.update_tutorial();
        wait_for_quiet(tutorial_wait_, [this] { tutorial_.update_tutorial(); });
    });
}

void GemsManager::finish_tutorial() {
    reset_hint();
    tutorial_.finish_tutorial();
}

void GemsManager::player_acted() {
    calm_at_ = scope_.now();
    if (!tutorial_.active()) return;
    tutorial_.hide_interactive();
    // Drops the wait of an earlier action, so two quick moves lead to one update, at the earliest
    // 700 ms after the second: 500 of delay and one poll of 200. The separate scope keeps the
    // listeners and the stuck check out of this cancel.
    tutorial_wait_.cancel();
    tutorial_wait_.after(TUTORIAL_STEP_DELAY,
                         [this] { wait_for_quiet(tutorial_wait_, [this] { tutorial_.update_tutorial(); }); });
}

void GemsManager::apply_reshuffle() {
    bonus_manager_.apply_reshuffle();
    reset_hint();
}

void GemsManager::check_reshuffle() {
    if (!check_no_activity()) return;
    calm_at_ = scope_.now();
    const BoardState state = board_.state();
    if (tutorial_.active() || get_hint_pair(state, board_.random)) return;
    // Reshuffled every few seconds, such a board would be neither won nor lost. A coin can still be taken, and a
    // booster in hand may yet open the board: then the level waits for the player, and the reshuffles go on.
    const bool coin_left = state.any_of([](auto& cell) { return cell.holds(GemType::money); });
    if (!check_mendable(state, Deal::as_dealt) && !coin_left && !board_.surroundings.boosters_panel.any_in_hand()) {
        // While moves are blocked nothing is sent, and a later check tries again. On a board that
        // stays stuck the signal is repeated every three seconds, so its receiver must bear
        // repeats.
        if (!input_.moves_blocked()) board_.send(BOARD_STUCK);
        return;
    }
    bonus_manager_.shuffle_gems();
}

void GemsManager::apply_post_level_candies(Scope::Action callback) {
    if (board_.level->possible_bonus.empty()) return callback();
    // Nothing in this sequence lifts the block again. With no possible bonus the callback has
    // already run, inside this call and without a block.
    block_moves();
    bonus_manager_.apply_candy(SHOW_CANDIES);
    board_.play_sound("post_level_show");
    const auto settle = [this, callback = std::move(callback)] {
        scope_.after(SHOW_SETTLE_TIME, [this, callback] { wait_for_quiet(callback); });
    };
    scope_.after(SHOW_FIRING_DELAY, [this, settle] { bonus_manager_.explode_bonuses(SHOW_FIRINGS, settle); });
}

/// Nothing moves between a landing and the pass that finds its match, or while the bats climb. Whoever took that for
/// the end of a move would give up a level that is about to be won.
bool GemsManager::check_no_activity() const {
    if (refill_.pass_due() || gems_utils_.has_candidates() || bonus_manager_.busy() || cursor_.applying()) return false;
    return !board_.field_items.any_of(&FieldItem::active);
}

void GemsManager::wait_for_quiet(Scope& scope, Scope::Action callback) {
    // The first look comes after one poll, so the callback never runs inside this call. Each look
    // books the next in the same scope, and cancelling that scope ends the chain. Nothing of this
    // object is used after callback(), which may end the level.
    scope.after(QUIET_POLL, [this, &scope, callback = std::move(callback)] {
        if (check_no_activity()) return callback();
        wait_for_quiet(scope, callback);
    });
}

// Counts from the later of the last action and the last quiet check, so it can run up to about
// three seconds ahead: seen quiet at 9 s and moving from 10 s, the board reads 2 s at 11 s.
std::optional<Duration> GemsManager::restless_for() const {
    return check_no_activity() ? std::nullopt : std::optional(scope_.now() - calm_at_);
}

}  // namespace pendrake
