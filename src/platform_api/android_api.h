#pragma once

#include "platform_api/mobile_api.h"

namespace pendrake {

/// The mobile front end with in-app billing.
class AndroidApi : public MobileApi {
public:
    AndroidApi(const Machine& machine, LoadingParams& session, const Config& config, Loading& loading, Roster& roster,
               DeviceServices services);
    ~AndroidApi() override;

    void init() override;
    /// On a device without billing, the purchase fails.
    void purchase_item(const ShopItem& item) override;
    void consume_item(const std::string& item_id) override;

private:
    void start_billing();

    std::unique_ptr<Billing> billing_;
    Scope billing_scope_;
};

}  // namespace pendrake
