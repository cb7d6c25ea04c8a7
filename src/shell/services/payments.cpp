#include "shell/services/payments.h"

#include <algorithm>

#include "engine/json.h"
#include "shell/services/data_manager.h"
#include "shell/services/ledger.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

constexpr Duration PURCHASE_CHECK_PERIOD = 2000ms;
constexpr int PURCHASE_CHECKS = 20;

}  // namespace

Payments::Payments(Ledger& ledger, const std::unique_ptr<PlatformApi>& front_end, DataManager& server, Random& random,
                   Scheduler& scheduler)
    : ledger_(ledger), front_end_(front_end), server_(server), random_(random), scope_(scheduler) {}

void Payments::update_payment(const PurchaseParams& payment, const RuleCallback& callback) {
    const ShopItem* item = ledger_.config->shop_item(payment.item_id);
    if (!item) return;
    const std::optional<ShopItem> pending = ledger_.record.purchase_item();
    if (!confirming_ && pending && pending->item_id == item->item_id) completed_by_page_.push_back(item->item_id);
    const economy::Change change = economy::credit(ledger_.record, *item, ledger_.whole_now());
    ledger_.save(change);
    if (callback) callback(change.result());
    if (front_end_->proves_purchases()) decode_payment(payment);
}

void Payments::decode_payment(const PurchaseParams& payment, RuleCallback callback) {
    if (!payment.response || payment.response->status != "completed") return;
    const FormFields proof{{"item_id", payment.item_id},
                           {"payment_id", payment.response->payment_id},
                           {"signed_request", payment.response->signed_request}};
    // The base URL ends in a slash already.
    server_.post("decode_payment_fb.php", proof, [this, callback](JsonView reply) {
        if (!reply["success"].flag()) return;
        for (const char* key : {"money", "hearts_info", "spin_info"}) {
            if (reply[key].exists()) ledger_.record.json()[key] = reply[key].json();
        }
        if (callback) callback({.success = true});
    });
}

/// Each payment is confirmed once, and credited for the item that it names. One of the purchase in progress completes
/// it; one of another item (paid before, and confirmed only now) is credited as well, and the purchase goes on waiting
/// for its own. The page may have completed the purchase before its payment was confirmed: that confirmation then pays
/// for nothing more.
void Payments::take_confirmation(JsonView reply) {
    if (!reply["success"].flag()) return;
    const std::string item_id = reply["item_id"].text();
    if (!ledger_.config->shop_item(item_id)) return;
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
void Payments::check_purchase() {
    scope_.repeat(PURCHASE_CHECK_PERIOD, PURCHASE_CHECKS, [this](int) {
        server_.server_request({{"check_purchase", true}}, [this](JsonView reply) { take_confirmation(reply); });
    });
}

void Payments::check_spin(const RuleCallback& callback) {
    ledger_.answer_and_save(callback,
                            economy::check_spin(ledger_.record, ledger_.config, ledger_.rounded_now(), random_));
}

void Payments::spin(const RuleCallback& callback) {
    ledger_.answer_and_save(callback, economy::spin(ledger_.record, ledger_.config, ledger_.rounded_now(), random_));
}

SpinWin Payments::get_spin_win() {
    return economy::draw_spin_win(ledger_.config, ledger_.record.spin_info().paid, random_);
}

std::vector<int> Payments::get_sectors() const {
    return economy::wheel_sectors(ledger_.config, ledger_.record.spin_info().paid);
}

}  // namespace pendrake
