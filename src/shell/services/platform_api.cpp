/*
 * Updates the session or the ready flag before sending the event that announces it.
 */
#include "shell/services/platform_api.h"

namespace pendrake {

void PlatformApi::skip_login() {
    session_.user_id = LoadingParams::GUEST;
    send(LOGIN_COMPLETE);
}

void PlatformApi::become_ready() {
    api_ready_ = true;
    send(API_READY);
}

}  // namespace pendrake
