#pragma once

#include <map>
#include <string>

#include "engine/enum_names.h"

namespace pendrake {

enum class NetId { none, ok, vk, fb };
inline constexpr EnumNames<NetId, 4> NET_IDS{"none", "ok", "vk", "fb"};

/// What the host page passes to the game.
using StartParams = std::map<std::string, std::string>;

/// Who the player is on the platform. What the platform does not give is empty. None of it may reach the log.
struct LoadingParams {
    static constexpr std::string_view GUEST = "0";

    NetId net_id = NetId::none;
    std::string user_id{GUEST};
    std::string session_key;
    std::string auth_sig;
    std::string app_id;
    std::string app_url;
    std::string api_server;
    std::string apiconnection;
    std::string session_secret_key;
    StartParams flash_vars;
    /// The game server's base URL, ending in a slash.
    std::string php_url;
    double fb_width = 0;

    bool is_guest() const { return user_id == GUEST; }
};

}  // namespace pendrake
