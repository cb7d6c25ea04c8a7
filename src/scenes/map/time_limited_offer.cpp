/*
 * Waits a random time, reports that an offer is due, and once it is displayed runs its clock until
 * the time is up. The time left is worked out from the start time in the record, not from counted
 * ticks. Displaying an offer also schedules the next one, so the cycle keeps itself going.
 */
#include "scenes/map/time_limited_offer.h"

#include "config/config.h"
#include "engine/display/text_field.h"
#include "engine/random.h"
#include "scenes/map/map_events.h"
#include "scenes/map/map_rules.h"
#include "shell/services/phrases.h"
#include "shell/services/user_data.h"

namespace pendrake {

TimeLimitedOffer::TimeLimitedOffer(const UiKit& ui, const Config& config, UserData& record, Random& random, Clip& clip)
    : Widget(clip), ui_(ui), config_(config), record_(record), random_(random), scope_(ui.scheduler) {
    hide();
}

void TimeLimitedOffer::update_time_limited_offer() {
    const auto& offer = config_->time_limited_offer;
    const double variance = to_seconds(offer.time_variance);
    // An average of 10 minutes with a variance of 2 gives a delay of 8 to 12 minutes.
    Duration delay = offer.time_average + from_seconds(random_.between(-variance, variance));
    if (get_timeout()) delay += offer.timeout;

    due_ = false;
    next_offer_.cancel();
    next_offer_ = scope_.after(delay, [this] { fall_due(); });
    update_language();
}

bool TimeLimitedOffer::far_enough() const {
    // A start level of 5 needs 4 levels passed.
    return record_.levels_passed() >= config_->time_limited_offer.start_level - 1;
}

void TimeLimitedOffer::fall_due() {
    // Too early in the game, a new delay is drawn and nothing is sent, so the schedule stays
    // alive.
    if (!far_enough()) return update_time_limited_offer();
    due_ = true;
    record_.set_time_limited_offer({.display = true});
    send(SHOW_TIME_LIMITED_OFFER);
}

void TimeLimitedOffer::display() {
    if (!far_enough()) return update_time_limited_offer();
    record_.set_time_limited_offer({.display = false, .timestamp = scope_.now()});
    clip_->set_visible(true);
    timer_.cancel();
    timer_ = scope_.every(1s, [this] { display_time(); });
    display_time();
    // Must follow the writing of the start time: the delay then includes this offer's whole run.
    // It also clears due_.
    update_time_limited_offer();
    send(SHOW_SUPER_DEAL, {.window_id = "super_deal", .timeout = config_->time_limited_offer.timeout});
}

std::optional<Duration> TimeLimitedOffer::get_timeout() const {
    const auto record = record_.time_limited_offer();
    if (!record || !record->timestamp) return std::nullopt;
    return *record->timestamp + config_->time_limited_offer.timeout - scope_.now();
}

void TimeLimitedOffer::display_time() {
    // The record keeps whole milliseconds, so a tick may come a fraction of one late.
    const auto left = std::chrono::round<std::chrono::seconds>(get_timeout().value_or(-1s));
    // Without a start time the -1 hides the icon. Zero still shows as "0:00", and a later tick
    // hides it.
    if (left < 0s) return hide();
    clip_->text("time_txt").set_text(format_offer_time(left));
}

void TimeLimitedOffer::hide() {
    clip_->set_visible(false);
    timer_.cancel();
}

void TimeLimitedOffer::click() {
    const Duration left = get_timeout().value_or(0s);
    // The icon can outlast the offer by up to a tick, and a click then opens nothing.
    if (left <= 0s) return;
    send(SHOW_SUPER_DEAL, {.window_id = "super_deal", .timeout = left});
    send(SOUND_EVENT, sound_effect("button_click"));
}

void TimeLimitedOffer::update_language() {
    ui_.phrases.update_text(clip_->text("time_limited_offer_txt"), {"game_map", "time_limited_offer", "1"});
}

}  // namespace pendrake
