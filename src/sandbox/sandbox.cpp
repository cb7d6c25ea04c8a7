/*
 * Fills every factory of OutsideServices with a lambda that builds the sandbox's own service.
 * Constructing a Sandbox creates no service: each comes into being when its factory is called, and
 * then belongs to the caller. Services such as SandboxBilling and SandboxLogin keep references to
 * the configuration and phrases they are handed, so those have to outlive them.
 */
#include "sandbox/sandbox.h"

#include "sandbox/sandbox_ads.h"
#include "sandbox/sandbox_billing.h"
#include "sandbox/sandbox_facebook.h"
#include "sandbox/sandbox_login.h"
#include "sandbox/sandbox_ok.h"
#include "sandbox/sandbox_vk.h"
#include "shell/services/game_data.h"

namespace pendrake {

/// Each stand-in is handed what it uses of the game.
Sandbox::Sandbox() {
    // None of these lambdas captures anything, so copies of them do not depend on the Sandbox.
    billing = [](GameData& game) { return std::make_unique<SandboxBilling>(game.ui(), game.stage, game.config); };
    social_login = [](GameData& game) {
        return std::make_unique<SandboxLogin>(game.ui(), game.stage, game.config, game.loading_params);
    };
    ads = [](GameData& game) { return std::make_unique<SandboxAds>(game.ui(), game.stage); };
    ok_page = [](GameData& game, const StartParams& params) {
        return std::make_unique<SandboxOkPage>(game, game.ui(), game.config, game.loading_params, params);
    };
    // The start parameters are part of the factory's signature but are not needed here.
    ok_connection = [](GameData& game, const StartParams&) {
        return std::make_unique<SandboxOkConnection>(game.ui(), game.stage);
    };
    facebook_page = [](GameData& game, const StartParams& params) {
        return std::make_unique<SandboxFacebookPage>(game.ui(), game.stage, game.system, game.config,
                                                     game.loading_params, params);
    };
    vk_container = [](GameData& game, const StartParams& params) {
        return std::make_unique<SandboxVkContainer>(game.ui(), game.stage, game.config, game.loading_params, params);
    };
}

}  // namespace pendrake
