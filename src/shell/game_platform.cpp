#include "engine/assets/bundle.h"
#include "engine/audio.h"
#include "engine/display/stage.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "scenes/map/game_map.h"
#include "shell/game.h"
#include "shell/services/audio_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"
#include "windows/game_windows.h"

namespace pendrake {

void Game::purchase_complete(const PurchaseParams& params) {
    game_data_.utils->update_payment(params, [&](const RuleResult&) {
        using enum ShopItem::Type;
        const ShopItem::Type type = game_data_.config->shop_item(params.item_id)->type;
        const bool coins = type == money || type == time_limited_offer;
        if (coins) update_money();
        if (type == unlimit) game_map_->update_hearts();
        if (coins || type == unlimit) game_windows_->interrupt({.window_id = "purchase_complete"});
        // A payment for another item, which the purchase check has heard of, leaves this purchase waiting for its own.
        const std::optional<ShopItem> pending = game_data_.user_data.purchase_item();
        if (pending && pending->item_id == params.item_id) game_data_.user_data.set_purchase_item(std::nullopt);
    });
}

void Game::purchase_failed(const PurchaseParams&) { game_windows_->interrupt({.window_id = "purchase_failed"}); }

void Game::invitation_reply(const FriendsReply& reply) {
    if (!game_data_.platformApi->picks_friends()) {
        game_data_.utils->invitations_sent(reply);
        game_data_.utils->note_invited(reply);
        return;
    }
    if (!reply.users) return;
    std::vector<std::string> users = game_data_.utils->get_new_invite_users(*reply.users);
    if (!users.empty()) show_window({.window_id = "friends_invited", .users = std::move(users)});
}

void Game::notification_reply(FriendsReply& reply) { game_windows_->notification_reply(reply); }

void Game::unlock_asked(const UnlockRequest& request) { game_data_.utils->unlock_asked(request); }

void Game::update_read_request(const ReadRequest& request) { game_data_.utils->update_read_request(request); }

void Game::handler_ads_show(const AdParams& params) {
    const auto& ad = game_data_.config->ad(params.ad_id);
    if (ad.available && game_data_.random.below(100) < ad.probability) game_data_.platformApi->ads_show(params.ad_id);
}

/// The sign is not all: while the player is away the game stands still, so that a timed level loses no time, no coin
/// runs out and the music waits where it was. The clock goes on with the return, under the sign's last half second.
void Game::hold_game(bool held) {
    game_data_.scheduler.hold(held);
    game_data_.audio.hold(held);
}

void Game::deactivate_game() {
    game_data_.audio_manager->no_sound();
    // A gem or a booster in hand when the player turned away is dropped, or the click that brings them back would
    // finish the move under the sign.
    game_data_.stage.cancel_press();
    hold_game(true);
    pause_label_timer_.cancel();
    top_layer_.remove_children();
    const auto& dim = game_data_.config->dim;
    const ClipPtr sign = top_layer_.add(game_data_.bundle.make("GameDeactivated"), {dim.W / 2, dim.H / 2});
    if (game_data_.user_data.loaded()) game_data_.utils->update_text(sign->text("txt"), {"game", "pause", "1"});
}

void Game::activate_game() {
    game_data_.audio_manager->on_sound();
    hold_game(false);
    pause_label_timer_.cancel();
    pause_label_timer_ = scope_.after(500ms, [this] { top_layer_.remove_children(); });
}

void Game::arrange_full_screen() { game_windows_->update_full_screen(); }

}  // namespace pendrake
