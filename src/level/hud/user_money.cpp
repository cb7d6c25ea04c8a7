/*
 * Shows the player's coins and takes in those collected on the board. A coin is credited to the
 * record first and then flown to the counter, and UPDATE_MONEY goes out on landing. A count of the
 * coins in flight lets the end of a level make up for landings that will not happen.
 */
#include "level/hud/user_money.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_events.h"
#include "shell/services/user_data.h"

namespace pendrake {

UserMoney::UserMoney(const LevelContext& context, Clip& clip, UserData& record, DataManager& data_manager)
    : context_(context),
      record_(record),
      data_manager_(data_manager),
      clip_(clip),
      coin_(clip.part("coin")),
      scope_(context.ui.scheduler) {
    // Returning here leaves the clip without its button and click listener.
    if (context_.config->standalone.active) {
        clip_.part("plus").set_visible(false);
        return;
    }
    clip_.make_button();
    clip_.set_mouse_children(false);
    scope_.listen(clip_, CLICK, [this] { send(SHOW_WINDOW, {.window_id = "buy_money"}); });
}

void UserMoney::display_money() { clip_.text("money_txt").set_text(std::to_string(record_.money())); }

Point UserMoney::get_coin_pt() const { return coin_.to_stage(); }

void UserMoney::move_gem_money(ClipPtr picture, Point pt) {
    // Credited and saved before the flight, so a level that ends in mid-air costs the player
    // nothing.
    record_.add_money(1);
    data_manager_.save_user_data({UserKey::money});
    ++coins_in_flight_;
    context_.collect(std::move(picture), pt, get_coin_pt(), [this] {
        --coins_in_flight_;
        send(UPDATE_MONEY);
        context_.pulse(coin_, 1.2, 100ms);
    });
}

void UserMoney::destroy() {
    coin_.set_scale(1);
    // The record has the coins already, so one event does for several. The count is zeroed first,
    // and a second call sends nothing.
    if (std::exchange(coins_in_flight_, 0) > 0) send(UPDATE_MONEY);
}

}  // namespace pendrake
