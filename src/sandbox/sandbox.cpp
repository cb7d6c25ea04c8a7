#include "sandbox/sandbox.h"

#include "sandbox/sandbox_ads.h"
#include "sandbox/sandbox_billing.h"
#include "sandbox/sandbox_facebook.h"
#include "sandbox/sandbox_login.h"
#include "sandbox/sandbox_ok.h"
#include "sandbox/sandbox_vk.h"

namespace pendrake {
namespace {

template <class StandIn>
std::unique_ptr<StandIn> create(GameData& game_data) {
    return std::make_unique<StandIn>(game_data);
}

template <class StandIn>
std::unique_ptr<StandIn> create_in_page(GameData& game_data, const StartParams& params) {
    if constexpr (std::is_constructible_v<StandIn, GameData&, const StartParams&>) {
        return std::make_unique<StandIn>(game_data, params);
    } else {
        return create<StandIn>(game_data);
    }
}

}  // namespace

Sandbox::Sandbox() {
    billing = create<SandboxBilling>;
    social_login = create<SandboxLogin>;
    ads = create<SandboxAds>;
    ok_page = create_in_page<SandboxOkPage>;
    ok_connection = create_in_page<SandboxOkConnection>;
    facebook_page = create_in_page<SandboxFacebookPage>;
    vk_container = create_in_page<SandboxVkContainer>;
}

}  // namespace pendrake
