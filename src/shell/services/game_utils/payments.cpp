#include <algorithm>

#include "engine/json.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

constexpr Duration PURCHASE_CHECK_PERIOD = 2000ms;
constexpr int PURCHASE_CHECKS = 20;

}  // namespace

void GameUtils::update_payment(const PurchaseParams& payment, const RuleCallback& callback) {
    const ShopItem* item = game_data_.config->shop_item(payment.item_id);
    if (!item) return;
    const std::optional<ShopItem> pending = user_data_.purchase_item();
    if (!confirming_ && pending && pending->item_id == item->item_id) completed_by_page_.push_back(item->item_id);
    credit(*item);
    succeed(callback);
    if (game_data_.platformApi->proves_purchases()) decode_payment(payment);
}

/// Credits a purchase that the platform has charged for.
void GameUtils::credit(const ShopItem& item) {
    switch (item.type) {
        case ShopItem::Type::money:
        case ShopItem::Type::time_limited_offer:
            user_data_.add_money(item.amount);
            save({UserKey::money});
            break;
        case ShopItem::Type::unlimit:
            start_unlimit(std::chrono::hours(item.amount));
            save({UserKey::hearts_info});
            break;
        case ShopItem::Type::spin: {
            SpinInfo info = user_data_.spin_info();
            info.paid = true;
            user_data_.set_spin_info(info);
            save({UserKey::spin_info});
            break;
        }
        case ShopItem::Type::other: break;
    }
}

void GameUtils::decode_payment(const PurchaseParams& payment, RuleCallback callback) {
    if (!payment.response || payment.response->status != "completed") return;
    const FormFields proof{{"item_id", payment.item_id},
                           {"payment_id", payment.response->payment_id},
                           {"signed_request", payment.response->signed_request}};
    // The base URL ends in a slash already.
    game_data_.data_manager->post("decode_payment_fb.php", proof, [this, callback](JsonView reply) {
        if (!reply["success"].flag()) return;
        for (const char* key : {"money", "hearts_info", "spin_info"}) {
            if (reply[key].exists()) user_data_.json()[key] = reply[key].json();
        }
        succeed(callback);
    });
}

/// Each payment is confirmed once, and credited for the item that it names. One of the purchase in progress completes
/// it; one of another item (paid before, and confirmed only now) is credited as well, and the purchase goes on waiting
/// for its own. The page may have completed the purchase before its payment was confirmed: that confirmation then pays
/// for nothing more.
void GameUtils::take_confirmation(JsonView reply) {
    if (!reply["success"].flag()) return;
    const std::string item_id = reply["item_id"].text();
    if (!game_data_.config->shop_item(item_id)) return;
    if (const auto told = std::ranges::find(completed_by_page_, item_id); told != completed_by_page_.end()) {
        completed_by_page_.erase(told);
        return;
    }
    confirming_ = true;
    send(PURCHASE_COMPLETE, {.item_id = item_id});
    confirming_ = false;
}

/// The poll runs its whole course even once the purchase is complete: an earlier payment for the same item may have
/// completed it, and the box's own payment is still to be credited when it is confirmed.
void GameUtils::check_purchase() {
    scope_.repeat(PURCHASE_CHECK_PERIOD, PURCHASE_CHECKS, [this](int) {
        game_data_.data_manager->server_request({{"check_purchase", true}},
                                                [this](JsonView reply) { take_confirmation(reply); });
    });
}

}  // namespace pendrake
