#include "engine/json.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"

namespace pendrake {
namespace {

constexpr Duration PURCHASE_CHECK_PERIOD = 2000ms;
constexpr int PURCHASE_CHECKS = 20;

}  // namespace

void GameUtils::update_payment(const PurchaseParams& payment, const RuleCallback& callback) {
    const ShopItem* item = game_data_.config->shop_item(payment.item_id);
    if (!item) return;
    credit(*item);
    succeed(callback);
    if (game_data_.loading_params.net_id == NetId::fb) decode_payment(payment);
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
    game_data_.data_manager->post("/decode_payment_fb.php", proof, [this, callback](JsonView reply) {
        if (!reply["success"].flag()) return;
        for (const char* key : {"money", "hearts_info", "spin_info"}) {
            if (reply[key].exists()) user_data_.json()[key] = reply[key].json();
        }
        succeed(callback);
    });
}

void GameUtils::check_purchase() {
    const auto timer = std::make_shared<Handle>();
    const auto on_reply = [this, timer](JsonView reply) {
        const std::optional<ShopItem> pending = user_data_.purchase_item();
        if (pending && !reply["success"].flag()) return;
        timer->cancel();
        if (pending) send(PURCHASE_COMPLETE, {.item_id = pending->item_id});
    };
    *timer = scope_.repeat(PURCHASE_CHECK_PERIOD, PURCHASE_CHECKS, [this, on_reply](int) {
        game_data_.data_manager->server_request({{"check_purchase", true}}, on_reply);
    });
}

}  // namespace pendrake
