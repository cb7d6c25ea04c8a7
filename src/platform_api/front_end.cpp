/*
 * Builds the one front end that a run of the game talks to, from the kind of run and, on the web,
 * the start parameters. There `logged_user_id` is tested first, then `viewer_id`, then `facebook`,
 * and a page with none of them gets the plain `DefaultApi`. The matching branch fills the session
 * before it creates the front end. Outside services come as factories that may be empty: those of
 * OK and Facebook run at once, while VK's container and the device's services are wrapped for the
 * front end to create later.
 */
#include "platform_api/front_end.h"

#include "platform_api/ad_service.h"
#include "platform_api/android_api.h"
#include "platform_api/billing.h"
#include "platform_api/default_api.h"
#include "platform_api/fb_api.h"
#include "platform_api/ok_api.h"
#include "platform_api/social_login.h"
#include "platform_api/vk_api.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

// A parameter that the page left out reads as an empty string, where `at` alone would throw.
std::string param(const StartParams& params, const std::string& name) {
    return params.contains(name) ? params.at(name) : std::string();
}

/// Null when the page does not offer the service.
template <class Service>
std::unique_ptr<Service> create_service(const OutsideServices::WebFactory<Service>& factory, GameData& game_data,
                                        const StartParams& params) {
    return factory ? factory(game_data, params) : nullptr;
}

/// Empty when the device does not offer the service.
template <class Service>
Maker<Service> maker(const OutsideServices::Factory<Service>& factory, GameData& game_data) {
    // The front ends test the maker itself, as `MobileApi::set_up_social_login` does. A lambda
    // around an empty factory would pass that test and fail only when called.
    if (!factory) return {};
    // The factory is copied, so the maker does not need `services` to live on. `game_data` is held
    // by reference and must outlive the maker.
    return [factory, &game_data] { return factory(game_data); };
}

std::unique_ptr<PlatformApi> create_ok_front_end(GameData& game_data, const StartParams& params,
                                                 const OutsideServices& services) {
    // One after the other, since a page may sign the session as it is created.
    std::unique_ptr<HostPage> page = create_service(services.ok_page, game_data, params);
    // Written as arguments of `make_unique`, the two creations could run in either order, because
    // C++ leaves that open.
    std::unique_ptr<OkConnection> connection = create_service(services.ok_connection, game_data, params);
    return std::make_unique<OkApi>(game_data, game_data.loading_params, game_data.user_data, game_data.roster,
                                   *game_data.phrases, std::move(page), std::move(connection));
}

/// VK's container is created only by `init`, with the start parameters that the session keeps.
std::unique_ptr<PlatformApi> create_vk_front_end(GameData& game_data, const OutsideServices& services) {
    Maker<VkContainer> container;
    if (services.vk_container) {
        container = [factory = services.vk_container, &game_data] {
            // The start parameters are read when the container is made, not here, so `flash_vars`
            // must be filled by then.
            return factory(game_data, game_data.loading_params.flash_vars);
        };
    }
    return std::make_unique<VkApi>(game_data, game_data.loading_params, std::move(container));
}

std::unique_ptr<PlatformApi> create_web_front_end(GameData& game_data, const StartParams& params,
                                                  const OutsideServices& services) {
    // A reference, so every assignment below lands in `game_data` before a factory that takes
    // `game_data` runs.
    LoadingParams& session = game_data.loading_params;
    session.php_url = param(params, "php_url");
    // Presence decides, not the value: an empty `logged_user_id` still selects OK, even if
    // `viewer_id` is there too.
    if (params.contains("logged_user_id")) {
        session.net_id = NetId::ok;
        session.user_id = param(params, "logged_user_id");
        session.app_id = param(params, "application_key");
        session.auth_sig = param(params, "auth_sig");
        session.session_key = param(params, "session_key");
        session.session_secret_key = param(params, "session_secret_key");
        session.api_server = param(params, "api_server");
        session.apiconnection = param(params, "apiconnection");
        return create_ok_front_end(game_data, params, services);
    }
    if (params.contains("viewer_id")) {
        session.net_id = NetId::vk;
        session.user_id = param(params, "viewer_id");
        session.app_id = param(params, "api_id");
        session.auth_sig = param(params, "auth_key");
        session.flash_vars = params;
        return create_vk_front_end(game_data, services);
    }
    // Unlike the two branches above, this one sets no user id.
    if (params.contains("facebook")) {
        session.net_id = NetId::fb;
        session.app_id = param(params, "fb_app_id");
        session.app_url = param(params, "fb_app_url");
        // Without the parameter the roster keeps the `request_ids` it had.
        if (params.contains("request_ids")) game_data.roster.request_ids = params.at("request_ids");
        return std::make_unique<FbApi>(session, game_data.user_data, game_data.system, game_data.config,
                                       game_data.roster, create_service(services.facebook_page, game_data, params));
    }
    return std::make_unique<DefaultApi>(session);
}

std::unique_ptr<PlatformApi> create_android_front_end(GameData& game_data, const OutsideServices& services) {
    return std::make_unique<AndroidApi>(game_data, game_data.loading_params, game_data.config, *game_data.loading,
                                        game_data.roster,
                                        DeviceServices{.billing = maker(services.billing, game_data),
                                                       .social_login = maker(services.social_login, game_data),
                                                       .ads = maker(services.ads, game_data)});
}

}  // namespace

void create_front_end(GameData& game_data, FrontEndKind kind, const StartParams& params,
                      const OutsideServices& services) {
    // Clears what an earlier front end left in the session. It must come first, since the web
    // branch fills the same object.
    game_data.loading_params = {};
    game_data.platformApi = kind == FrontEndKind::android ? create_android_front_end(game_data, services)
                                                          : create_web_front_end(game_data, params, services);
}

}  // namespace pendrake
