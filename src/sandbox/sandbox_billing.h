#pragma once

#include "platform_api/billing.h"
#include "sandbox/sheet.h"

namespace pendrake {

class Config;
class Phrases;

/// A store that sells the shop's items for nothing, but only when the player says so.
class SandboxBilling : public Billing {
public:
    SandboxBilling(const UiKit& ui, Stage& stage, const Config& config);

    void start(const std::string& /*public_key*/) override {}
    void purchase(const std::string& item_id) override;
    void consume(const std::string& /*item_id*/) override {}

private:
    Phrases& phrases_;
    const Config& config_;
    Sheet sheet_;
    Scope scope_;
};

}  // namespace pendrake
