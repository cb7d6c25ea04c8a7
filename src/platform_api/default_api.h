#pragma once

#include "shell/services/platform_api.h"

namespace pendrake {

/// The front end without a platform: it is ready and logged in at once, and every purchase completes.
class DefaultApi : public PlatformApi {
public:
    using PlatformApi::PlatformApi;

    void init() override { become_ready(); }
    void login() override { send(LOGIN_COMPLETE); }
    void purchase_item(const ShopItem& item) override { send(PURCHASE_COMPLETE, {.item_id = item.item_id}); }
};

}  // namespace pendrake
