#pragma once

#include "platform_api/billing.h"
#include "sandbox/sheet.h"

namespace pendrake {

/// A store that sells the shop's items for nothing, but only when the player says so.
class SandboxBilling : public Billing {
public:
    explicit SandboxBilling(GameData& game_data);

    void start(const std::string& /*public_key*/) override {}
    void purchase(const std::string& item_id) override;
    void consume(const std::string& /*item_id*/) override {}

private:
    GameData& game_data_;
    Sheet sheet_;
    Scope scope_;
};

}  // namespace pendrake
