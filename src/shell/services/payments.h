#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scope.h"
#include "shell/services/economy.h"
#include "shell/services/platform_events.h"

namespace pendrake {

class DataManager;
class Ledger;
class Random;
class PlatformApi;

/// Payments and the wheel of fortune. It sends PURCHASE_COMPLETE.
class Payments : public Emitter {
public:
    /// The front end is chosen after the services are made, so it is looked up in its slot each time.
    Payments(Ledger& ledger, const std::unique_ptr<PlatformApi>& front_end, DataManager& server, Random& random,
             Scheduler& scheduler);

    /// Credits the item and flushes the store. Never calls back for an item that the shop lacks.
    void update_payment(const PurchaseParams& payment, const RuleCallback& callback = {});
    /// Has the game server confirm a Facebook payment; calls back later, and only when it does.
    void decode_payment(const PurchaseParams& payment, RuleCallback callback = {});
    /// Asks the game server for the payments that it confirms, for as long as the purchase of `purchase_item` may take.
    /// Each is credited once, as PURCHASE_COMPLETE of the item that it names.
    void check_purchase();

    void check_spin(const RuleCallback& callback = {});
    /// The caller sees to it that a spin is allowed.
    void spin(const RuleCallback& callback = {});
    SpinWin get_spin_win();
    /// The sectors to draw from, each as often as its weight.
    std::vector<int> get_sectors() const;

private:
    void take_confirmation(JsonView reply);

    Ledger& ledger_;
    const std::unique_ptr<PlatformApi>& front_end_;
    DataManager& server_;
    Random& random_;
    /// Items whose purchase the page has completed before the game server confirmed its payment, once each.
    std::vector<std::string> completed_by_page_;
    /// Set while a confirmation completes the purchase in progress.
    bool confirming_ = false;
    Scope scope_;
};

}  // namespace pendrake
