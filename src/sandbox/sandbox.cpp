#include "sandbox/sandbox.h"

#include "sandbox/sandbox_ads.h"
#include "sandbox/sandbox_billing.h"
#include "sandbox/sandbox_login.h"

namespace pendrake {
namespace {

template <class StandIn>
std::unique_ptr<StandIn> create(GameData& game_data) {
    return std::make_unique<StandIn>(game_data);
}

}  // namespace

Sandbox::Sandbox() {
    billing = create<SandboxBilling>;
    social_login = create<SandboxLogin>;
    ads = create<SandboxAds>;
}

}  // namespace pendrake
