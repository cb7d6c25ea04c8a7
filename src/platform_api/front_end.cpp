#include "platform_api/front_end.h"

#include "platform_api/android_api.h"
#include "platform_api/default_api.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

std::string param(const StartParams& params, const std::string& name) {
    return params.contains(name) ? params.at(name) : std::string();
}

std::unique_ptr<PlatformApi> create_web_front_end(GameData& game_data, const StartParams& params) {
    game_data.loading_params.php_url = param(params, "php_url");
    return std::make_unique<DefaultApi>(game_data);
}

}  // namespace

void create_front_end(GameData& game_data, FrontEndKind kind, const StartParams& params,
                      const OutsideServices& services) {
    game_data.loading_params = {};
    game_data.platformApi = kind == FrontEndKind::android ? std::make_unique<AndroidApi>(game_data, services)
                                                          : create_web_front_end(game_data, params);
}

}  // namespace pendrake
