/*
 * Shows the lives with a countdown, and plays the loss of a heart. An update goes to the lives
 * service, whose answer makes the panel read the record again and restart its one-second timer.
 * When that timer has run down it asks for the next update, which closes the loop.
 */
#include "scenes/map/user_hearts.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/text_field.h"
#include "scenes/map/map_rules.h"
#include "shell/services/game_events.h"
#include "shell/services/lives.h"
#include "shell/services/phrases.h"

namespace pendrake {

UserHearts::UserHearts(const UiKit& ui, Lives& lives, const UserData& record, const Config& config, Clip& clip,
                       Clip& moving_holder)
    : Widget(clip),
      ui_(ui),
      lives_(lives),
      record_(record),
      config_(config),
      moving_holder_(moving_holder),
      scope_(ui.scheduler) {}

void UserHearts::update_hearts() {
    lives_.update_hearts([this](const RuleResult&) { refresh(); });
}

void UserHearts::refresh() {
    const HeartsInfo& info = hearts_info_.emplace(record_.hearts_info());
    // Unlimited lives never count as full, so their remaining time stays on show whatever the
    // number of hearts.
    const bool full = !info.unlimited() && info.hearts >= config_->hearts_data.max;

    Clip& label = clip_->clip("heart_label");
    label.go_to_and_stop(info.unlimited() ? "unlimit" : "normal");
    if (!info.unlimited()) label.text("txt").set_text(std::to_string(info.hearts));
    clip_->part("time_panel").set_visible(!full);
    clip_->part("full_txt").set_visible(full);

    timeout_ = full ? 0s : info.unlimited() ? info.unlimit->timeout : info.timeout;
    display_time();
    // Cancelled in every case: a full panel needs no timer, and a second refresh must not leave
    // two counting at once.
    timer_.cancel();
    // The scheduler makes up for late ticks, so counting them cannot drift.
    if (!full) timer_ = scope_.every(1s, [this] { count_down(); });
}

void UserHearts::count_down() {
    // From 2 seconds, two ticks show 1 and 0, and the third asks for an update. The timer itself
    // runs on until the refresh replaces it.
    if (timeout_ <= 0s) return update_hearts();
    timeout_ -= 1s;
    display_time();
}

void UserHearts::display_time() {
    clip_->text("time_txt").set_text(format_lives_time(timeout_));
    update_language();
}

void UserHearts::update_language() {
    // Before the first refresh the wording for limited lives is used.
    const bool unlimited = hearts_info_ && hearts_info_->unlimited();
    ui_.phrases.update_text(clip_->text("info_txt"), {"game_map", "user_hearts", unlimited ? "2" : "1"});
    ui_.phrases.update_text(clip_->text("full_txt"), {"game_map", "user_hearts", "full"});
}

/// Only the holder keeps the two hearts alive, so the flight ends where it is when the scene empties that.
void UserHearts::remove_heart() {
    // Nothing flies before the first refresh either, as it is not yet known whether lives are
    // unlimited.
    if (!hearts_info_ || hearts_info_->unlimited()) return;
    const auto& dim = config_->dim;
    // Both ends are turned into the holder's coordinates, since the heart is placed and moved as
    // its child.
    const Point start = moving_holder_.from_stage(get_hearts_pt());
    const Point end = moving_holder_.from_stage({dim.W / 2, dim.H / 2});
    Clip& heart = *moving_holder_.add(ui_.bundle.make("MovingHeart"), start);
    scope_.tween(heart, 1s)
        .through({{(start.x + end.x) / 2, start.y - 15}, end})
        .scale(1.1)
        .alpha(0.2)
        .ease(Ease::sine_in)
        .then([this, &heart, end] {
            // The end point is captured by value, because the local is gone when the flight lands.
            heart.remove();
            break_heart(end);
        });
}

void UserHearts::break_heart(Point position) {
    // The position is already in the holder's coordinates and must not be converted again.
    Clip& heart = *moving_holder_.add(ui_.bundle.make("BrokenHeart"), position);
    scope_.tween(heart, 1s).scale(3).alpha(0.3).ease(Ease::sine_in).then([&heart] { heart.remove(); });
    send(SOUND_EVENT, sound_effect("remove_heart"));
}

Point UserHearts::get_hearts_pt() const { return clip_->part("heart_label/heart").to_stage(); }

Point UserHearts::get_heart_pt() const { return clip_->part("heart_label").to_stage(); }

}  // namespace pendrake
