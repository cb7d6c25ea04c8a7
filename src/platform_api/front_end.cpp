#include "platform_api/front_end.h"

#include "platform_api/android_api.h"
#include "platform_api/default_api.h"
#include "platform_api/fb_api.h"
#include "platform_api/ok_api.h"
#include "platform_api/vk_api.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

std::string param(const StartParams& params, const std::string& name) {
    return params.contains(name) ? params.at(name) : std::string();
}

std::unique_ptr<PlatformApi> create_web_front_end(GameData& game_data, const StartParams& params,
                                                  const OutsideServices& services) {
    LoadingParams& session = game_data.loading_params;
    session.php_url = param(params, "php_url");
    if (params.contains("logged_user_id")) {
        session.net_id = NetId::ok;
        session.user_id = param(params, "logged_user_id");
        session.app_id = param(params, "application_key");
        session.auth_sig = param(params, "auth_sig");
        session.session_key = param(params, "session_key");
        session.session_secret_key = param(params, "session_secret_key");
        session.api_server = param(params, "api_server");
        session.apiconnection = param(params, "apiconnection");
        return std::make_unique<OkApi>(game_data, params, services);
    }
    if (params.contains("viewer_id")) {
        session.net_id = NetId::vk;
        session.user_id = param(params, "viewer_id");
        session.app_id = param(params, "api_id");
        session.auth_sig = param(params, "auth_key");
        session.flash_vars = params;
        return std::make_unique<VkApi>(game_data, services);
    }
    if (params.contains("facebook")) {
        session.net_id = NetId::fb;
        session.app_id = param(params, "fb_app_id");
        session.app_url = param(params, "fb_app_url");
        if (params.contains("request_ids")) game_data.roster.request_ids = params.at("request_ids");
        return std::make_unique<FbApi>(game_data, params, services);
    }
    return std::make_unique<DefaultApi>(game_data);
}

}  // namespace

void create_front_end(GameData& game_data, FrontEndKind kind, const StartParams& params,
                      const OutsideServices& services) {
    game_data.loading_params = {};
    game_data.platformApi = kind == FrontEndKind::android ? std::make_unique<AndroidApi>(game_data, services)
                                                          : create_web_front_end(game_data, params, services);
}

}  // namespace pendrake
