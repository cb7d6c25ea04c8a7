/*
 * Drives the level's display by handing each call to the part that can answer it, and sends the
 * parts' events on as its own. A level comes in through `update_panel`, which fills the parts
 * without starting the clock; that waits for `start_level`. After a win `give_moves_score` turns
 * the unused moves into points, taking them off the move counter and adding them to the score in
 * step.
 */
#include "level/hud/left_panel.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "shell/services/clip_tools.h"
#include "shell/services/game_events.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

/// However many moves are left.
constexpr Duration MOVE_BONUS_TIME = 2000ms;

}  // namespace

LeftPanel::LeftPanel(const LevelContext& context, Clip& clip, UserData& record, DataManager& data_manager,
                     const Machine& machine, const Roster& roster, const LoadingParams& session)
    : context_(context),
      clip_(clip),
      score_manager_(context, clip.clip("score_manager"), machine, roster, session),
      level_limitation_(context, clip.clip("level_limitation")),
      user_money_(context, clip.clip("user_money"), record, data_manager),
      targets_panel_(context, clip.clip("targets_panel")) {
    // An event of a part reaches this panel's listeners only if it is named here.
    relay(level_limitation_, NO_TIME, NO_MOVES, SOUND_EVENT);
    relay(user_money_, UPDATE_MONEY, SHOW_WINDOW);
    relay(targets_panel_, LEVEL_COMPLETE, MONSTER_HURT, SOUND_EVENT);
}

void LeftPanel::update_user_data() {
    update_language();
    update_money();
}

void LeftPanel::update_language() {
    score_manager_.update_language();
    level_limitation_.update_language();
    show_level_number();
}

void LeftPanel::update_panel(const Level& level, int level_id) {
    // Kept, not just shown, because `update_language` has to write the number again.
    level_id_ = level_id;
    show_level_number();
    update_money();
    targets_panel_.update_panel(level);
    level_limitation_.update_level(level);
    score_manager_.update_manager(level);
}

void LeftPanel::destroy_panel() {
    level_limitation_.stop_timer();
    user_money_.destroy();
}

void LeftPanel::move_gem_money(const CollectedGem& coin) {
    user_money_.move_gem_money(copy_bitmap(coin.content.part("gem"), coin.content), coin.pt);
}

// Spreads the launches over a fixed time: 8 moves leave 250 ms apart. The count is read once,
// since `give_move` lowers it. With no moves, as on a time level, `on_complete` runs at once;
// otherwise it goes with the last star.
void LeftPanel::give_moves_score(Scope::Action on_complete) {
    const int moves = level_limitation_.get_moves_left();
    if (moves <= 0) return on_complete();
    context_.level_scope.repeat(MOVE_BONUS_TIME / moves, moves,
                                [=, this](int index) { give_move(index == moves - 1 ? on_complete : [] {}); });
}

void LeftPanel::show_level_number() {
    // Ids count from zero, so level 0 is shown as 1.
    context_.ui.phrases.update_text(clip_.text("level_txt"), {"game_play", "left_panel", "1", {level_id_ + 1}});
}

void LeftPanel::give_move(const Scope::Action& on_landing) {
    level_limitation_.remove_post_level_moves();
    // The points are added at launch, so the score is already full when the last star lands and
    // `on_complete` runs.
    score_manager_.add_score(context_.config->score.move);
    Node& star = context_.launch(context_.ui.bundle.make("StarLight"), level_limitation_.get_moves_pt());
    const Point end = context_.moving_holder.from_stage(score_manager_.get_score_pt());
    context_.level_scope.tween(star, 250ms).to(end).then([this, &star, on_landing] {
        on_landing();
        star.remove();
        send(SOUND_EVENT, sound_effect("add_coin"));
    });
}

}  // namespace pendrake
