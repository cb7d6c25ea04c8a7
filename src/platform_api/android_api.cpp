/*
 * Adds in-app billing to the mobile front end. Purchases go to the billing service if the device
 * has one, and its answers come back as events that are turned into PURCHASE_COMPLETE or
 * PURCHASE_FAILED. Without the service a purchase is answered with a failure on the next frame.
 */
#include "platform_api/android_api.h"

#include "config/config.h"
#include "platform_api/billing.h"

namespace pendrake {

AndroidApi::AndroidApi(const Machine& machine, LoadingParams& session, const Config& config, Loading& loading,
                       Roster& roster, DeviceServices services)
    : MobileApi(machine, session, config, loading, roster, std::move(services)), billing_scope_(machine.scheduler) {}

// Defined here because destroying billing_ needs the complete Billing type.
AndroidApi::~AndroidApi() = default;

void AndroidApi::init() {
    if (services_.billing) start_billing();
    set_aspect_ratio();
    update_admob();
    add_back_key_listener();
    // Comes last, so that billing is listening by the time the game hears that the front end is
    // ready.
    become_ready();
}

void AndroidApi::start_billing() {
    billing_ = services_.billing();
    // The listeners are in place before start(), so an answer that comes during it is heard.
    billing_scope_.listen(*billing_, Billing::SUCCEEDED, [this](const Billing::Purchases& purchases) {
        if (purchases.item_ids.empty()) return;
        consume_item(purchases.item_ids.front());
        send(PURCHASE_COMPLETE, {.item_id = purchases.item_ids.front()});
    });
    billing_scope_.listen(*billing_, Billing::FAILED, [this](const Billing::Failure& failure) {
        // Consumed after a failure too, since an item that is still held could not be bought
        // again.
        consume_item(failure.item_id);
        send(PURCHASE_FAILED);
    });
    billing_->start(config_->android_license_key);
}

void AndroidApi::purchase_item(const ShopItem& item) {
    send(LOGIN_INFO2, {"-- buying " + item.item_id});
    if (billing_) return billing_->purchase(item.item_id);
    // Later, as a store would answer: the dialog that asks is closed by the answer.
    billing_scope_.next_frame([this] { send(PURCHASE_FAILED); });
}

void AndroidApi::consume_item(const std::string& item_id) {
    if (billing_) billing_->consume(item_id);
}

}  // namespace pendrake
