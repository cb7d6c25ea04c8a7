/*
 * Keeps the one limit of a level, moves or seconds, and shows it on the same label. `update_level`
 * picks the kind, and `timed_` then steers the other methods. Moves change through `update_moves`,
 * seconds through the ticks that `start_timer` sets going. Both ways end in `show_urgency`, and
 * each sends its own event when the limit is used up.
 */
#include "level/hud/level_limitation.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "engine/random.h"
#include "engine/scope.h"
#include "shell/services/game_events.h"
#include "shell/services/phrases.h"

namespace pendrake {

LevelLimitation::LevelLimitation(const LevelContext& context, Clip& clip)
    : context_(context), clip_(clip), txt_mc_(clip.clip("txt_mc")) {}

void LevelLimitation::update_level(const Level& level) {
    // A level without moves is a time level. Its `moves_` stays 0, so a won time level has no
    // moves to turn into points.
    timed_ = level.moves <= 0;
    moves_ = timed_ ? 0 : level.moves;
    level_failed = false;
    txt_mc_.set_scale(1);
    clip_.clip("kind").go_to_and_stop(timed_ ? "time" : "moves");
    // A change of 0 only refreshes the display, but it warns at once if the level starts with 5
    // moves or fewer.
    if (!timed_) return update_moves(0);
    timeout_ = level.time;
    display_time();
}

void LevelLimitation::update_language() {
    context_.ui.phrases.update_text(clip_.text("moves_txt"), {"game_play", "level_limitation", "1"});
}

Point LevelLimitation::get_moves_pt() const { return txt_mc_.to_stage(); }

void LevelLimitation::update_moves(int delta) {
    if (timed_) return;
    moves_ += delta;
    if (moves_ <= 0) send(NO_MOVES);
    show_urgency(moves_ <= A_FEW_MOVES, "few_moves");
    display_moves();
}

// Skips `update_moves`, which would send NO_MOVES and sound the warning as the count runs down on
// a level that is already won.
void LevelLimitation::remove_post_level_moves() {
    --moves_;
    clip_.clip("glass").go_to_and_stop("calm");
    display_moves();
}

void LevelLimitation::start_timer() {
    // A second start replaces the clock, so seconds are not counted twice.
    stop_timer();
    if (timed_) timer_ = context_.level_scope.every(1s, [this] { tick(); });
}

void LevelLimitation::add_extra_bonus(Point coin_pt) {
    const Settings::Bonus& extra = context_.config->bonus(BonusId::extra_time_moves);
    level_failed = false;
    if (timed_) {
        timeout_ += extra.time;
        display_time();
        start_timer();
    } else {
        // The moves count from here on; the eight coins that follow are only a picture of them.
        update_moves(extra.moves);
        context_.level_scope.repeat(150ms, 8, [this, coin_pt](int) { fly_coin(coin_pt); });
    }
}

// Zero stays on show for one tick before the time is up: with 60 seconds, tick 60 shows 0 and tick
// 61 sends NO_TIME. The clock stops before the event goes out, so a listener that starts it again
// is not undone.
void LevelLimitation::tick() {
    if (timeout_ > 0) {
        --timeout_;
    } else {
        stop_timer();
        send(NO_TIME);
    }
    display_time();
}

void LevelLimitation::display_moves() {
    // Below zero the label keeps its last number.
    if (moves_ >= 0) txt_mc_.text("txt").set_text(std::to_string(moves_));
}

void LevelLimitation::display_time() {
    txt_mc_.text("txt").set_text(std::to_string(timeout_));
    show_urgency(timeout_ <= A_LITTLE_TIME, "tic_tac");
}

void LevelLimitation::show_urgency(bool low, const char* sound_name) {
    clip_.clip("glass").go_to_and_stop(low ? "urgent" : "calm");
    if (!low) return;
    context_.pulse(txt_mc_, 1.5, 200ms);
    send(SOUND_EVENT, sound_effect(sound_name));
}

void LevelLimitation::fly_coin(Point coin_pt) {
    Node& coin = context_.launch(context_.ui.bundle.make("RotCoin"), coin_pt);
    coin.set_scale(0.6);
    coin.set_rotation(context_.random.between(0, 180));
    const Point end = context_.moving_holder.from_stage(get_moves_pt());
    context_.level_scope.tween(coin, 1s).to(end).rotation(-90).ease(Ease::cubic_out).then([this, &coin] {
        coin.remove();
        send(SOUND_EVENT, sound_effect("add_coin"));
    });
}

}  // namespace pendrake
