#include "windows/level/level_failed.h"

#include "config/config.h"
#include "shell/services/boosters.h"
#include "shell/services/data_manager.h"

namespace pendrake {
namespace {

constexpr BonusId EXTRA = BonusId::extra_time_moves;
/// Without the offer, the words go down into the middle of the room that it leaves.
constexpr double INFO_DROP = 58;

}  // namespace

void LevelFailed::open() {
    set_text("title_txt", "1");
    add_button("button_exit", "6", [this] { handler_window_close(); });
    ask_for_ad();

    // On a board where no gem can ever move again, bought moves or seconds would only end in the same loss, so none
    // are offered: the player can only give up.
    const bool for_sale = params_.fail_id != FailId::stuck;
    for (const char* part : {"button_add", "extra_icon"}) clip_->clip(part).set_visible(for_sale);
    if (!for_sale) {
        Node& info = clip_->part("info_txt");
        info.set_y(info.y() + INFO_DROP);
        return set_text("info_txt", "7");
    }

    const Settings::Bonus& extra = config_->bonus(EXTRA);
    const bool out_of_time = params_.fail_id == FailId::time;
    set_text("info_txt", out_of_time ? "3" : "2");
    set_text("extra_txt", out_of_time ? "5" : "4", {out_of_time ? extra.time : extra.moves});
    set_number("price_txt", extra.price);
    clip_->clip("extra_icon").go_to_and_stop(out_of_time ? "time" : "moves");
    add_button("button_add", "", [this] { buy(); });
}

void LevelFailed::handler_window_close() {
    give_up_level();
    boosters_.update_achievements();
}

void LevelFailed::buy() {
    boosters_.bonus_buy({.bonus_id = EXTRA},
                        [this](const RuleResult& result) { result.success ? play_on() : ask_for_coins(); });
}

void LevelFailed::play_on() {
    close();
    send(ADD_EXTRA_BONUS);
    send(UPDATE_MONEY);
    server_.update_stat({.bonus_id = EXTRA, .level_id = params_.level_id, .money = config_->bonus(EXTRA).price});
}

void LevelFailed::ask_for_coins() {
    close_and_show({.window_id = config_->standalone.active ? "no_coins" : "buy_money",
                    .prev_params = std::make_shared<WindowParams>(params_)});
}

}  // namespace pendrake
