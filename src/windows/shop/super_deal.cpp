/*
 * Shows the timed offer, counts its time down and plays a looping jingle meanwhile. The jingle
 * ends on purchase or when the window is left, whichever comes first, and the map music then
 * returns.
 */
#include "windows/shop/super_deal.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "config/config.h"
#include "engine/display/text_field.h"
#include "shell/services/platform_api.h"
#include "windows/shop/prices.h"

namespace pendrake {
namespace {

/// The name of the sound, and of its group.
constexpr auto JINGLE = "super_deal";

}  // namespace

void SuperDeal::open() {
    const ShopItem* item = config_->shop_item(ShopItem::Type::time_limited_offer);
    if (!item) {
        // With nothing to offer, the window closes on the next frame rather than in the middle of
        // its own opening.
        scope_.next_frame([this] { close(); });
        return;
    }
    offer(*item);
    // This must be set before the first count_down(), which measures the elapsed time from it.
    opened_at_ = scope_.now();
    scope_.every(1s, [this] { count_down(); });
    count_down();
    start_jingle();
}

void SuperDeal::offer(const ShopItem& item) {
    set_text("title_txt", "1");
    set_text("info_txt", "2");
    set_number("amount_txt", item.amount);
    show_price(*clip_, item.price, front_end_.get_currency());
    add_button("button_buy", "3", [this, item] {
        front_end_.purchase_item(item);
        end_jingle();
    });
}

void SuperDeal::count_down() {
    using std::chrono::floor, std::chrono::seconds;
    // The timeout is rounded to the nearest second and the elapsed time is cut to whole seconds. A
    // timeout of 90.6 s counts as 91, so after 1.2 s the clock reads 01:30. A negative timeout
    // counts as zero.
    const seconds left =
        floor<seconds>(std::max(params_.timeout, Duration{}) + 500ms) - floor<seconds>(scope_.now() - opened_at_);
    // Zero still shows as 00:00; the window closes on a later tick.
    if (left < 0s) return close();
    clip_->text("time_txt").set_text(fmt::format("{:02}:{:02}", left / 1min, (left % 1min).count()));
}

void SuperDeal::start_jingle() {
    jingle_plays_ = true;
    send(SOUND_EVENT, {.stop_all = true});
    send(SOUND_EVENT, {.play = true, .sound_name = JINGLE, .loop = true, .sound_type = JINGLE});
}

void SuperDeal::end_jingle() {
    // The flag lets this run once per jingle, so leaving after a purchase does not restart the
    // music. It is also false when no offer was found.
    if (!std::exchange(jingle_plays_, false)) return;
    send(SOUND_EVENT, {.stop = true, .sound_type = JINGLE});
    send(SOUND_EVENT, start_music("music_map", config_->volume_fade_time));
}

}  // namespace pendrake
