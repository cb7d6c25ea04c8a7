/*
 * Sells the stars that a lock still needs. The current stars are compared with the required ones,
 * and the lock either opens at once or the difference is bought. After a successful purchase the
 * stars fly to their counter, the padlock plays, and a timer ends in open_lock(). The flight and
 * that timer are kept in afterwards_, so open_lock() allows for a dialog that has been closed in
 * the meantime.
 */
#include "windows/shop/ask_unlock.h"

#include "config/config.h"
#include "shell/services/boosters.h"
#include "shell/services/clip_tools.h"

namespace pendrake {
namespace {

constexpr Duration STAR_PERIOD = 100ms;
constexpr Duration STAR_FLIGHT = 250ms;
/// From the moment when the last star sets out.
constexpr Duration CLOSE_DELAY = 750ms;

}  // namespace

void AskUnlock::open() {
    set_text("title_txt", "1");
    set_text("info_txt", wording_.info_phrase, {params_.required_stars});
    set_text(wording_.button_label, "4");
    set_number("price_txt", config_->bonus(BonusId::unlock).price);
    show_stars(boosters_.get_current_stars());
    add_button("button_unlock", "", {.frame_on_release = 2}, [this] { unlock(); });
}

void AskUnlock::show_stars(int stars) { set_text("current_stars_txt", wording_.stars_phrase, {stars}); }

void AskUnlock::unlock() {
    // Disabled before anything else, so a second click cannot start another purchase while this
    // one is pending.
    clip_->part("button_unlock").set_mouse_enabled(false);
    const int missing = params_.required_stars - boosters_.get_current_stars();
    if (missing <= 0) return open_lock();

    // In this request required_stars carries the missing stars, not the lock's total.
    const BonusRequest request{.bonus_id = BonusId::unlock, .level_id = params_.level_id, .required_stars = missing};
    boosters_.bonus_use(request, [this, missing](const RuleResult& result) {
        if (!result.success) return close_and_show({.window_id = "buy_money"});
        send(UPDATE_MONEY);
        fly_stars(missing);
    });
}

void AskUnlock::fly_stars(int missing) {
    // With 20 stars required and 3 missing, the arrivals count 18, 19 and 20, and the last one,
    // index 2, sets off the padlock.
    const auto count = [this, missing](int index) {
        show_stars(params_.required_stars - missing + index + 1);
        if (index + 1 == missing) clip_->clip("padlock").go_to_and_play(2);
    };
    move_sequence(ui_.bundle, afterwards_, *this,
                  {.class_name = "RatingStar",
                   .holder = share(clip_->clip("moving_holder")),
                   .start_pt = clip_->part("button_unlock").to_stage(),
                   .end_pt = clip_->part("location_star").to_stage(),
                   .amount = missing,
                   .delay = STAR_PERIOD,
                   .moving_time = STAR_FLIGHT,
                   .sound_name = "add_star",
                   .ease = DEFAULT_EASE,
                   .on_arrival = count});
    // For 3 stars the wait is 3 * 100 + 750 = 1050 ms.
    afterwards_.after(missing * STAR_PERIOD + CLOSE_DELAY, [this] { open_lock(); });
}

void AskUnlock::open_lock() {
    if (is_open()) close();
    send(UPDATE_LOCK, {params_.level_id});
}

}  // namespace pendrake
