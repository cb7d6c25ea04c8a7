#include "shell/services/platform_api.h"

#include "engine/system.h"
#include "shell/services/game_data.h"

namespace pendrake {

void PlatformApi::skip_login() {
    game_data_.loading_params.user_id = LoadingParams::GUEST;
    send(LOGIN_COMPLETE);
}

void PlatformApi::become_ready() {
    api_ready_ = true;
    send(API_READY);
}

void PlatformApi::leave_full_screen() {
    if (game_data_.user_data.full_screen()) game_data_.system.set_full_screen(false);
}

}  // namespace pendrake
