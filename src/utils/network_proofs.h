#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace pendrake {

/// Each network's secret for this application, which its proofs are made with. The game server and the networks'
/// stand-ins read the same variables; nothing else knows them, and none of them may reach the log.
struct NetworkSecrets {
    std::string ok;
    std::string vk;
    std::string fb;

    /// From PENDRAKE_OK_SECRET, PENDRAKE_VK_SECRET and PENDRAKE_FB_SECRET; empty where one is not set.
    static NetworkSecrets from_environment();
};

// How each network proves what it vouches for, as the network defines it.

/// OK's `auth_sig` of a session.
std::string ok_session_signature(std::string_view user_id, std::string_view session_key, std::string_view secret);
/// VK's `auth_key` of a session.
std::string vk_session_signature(std::string_view api_id, std::string_view viewer_id, std::string_view secret);
/// OK's `sig` of a request: every other parameter but `resig` as name=value, sorted by name and joined, then the
/// secret.
std::string ok_parameters_signature(const std::map<std::string, std::string>& parameters, std::string_view secret);

/// Facebook's `signed_request`: the HMAC-SHA256 of the encoded payload and the payload itself, each in base64url,
/// joined by a dot.
std::string facebook_signed_request(const Json& payload, std::string_view secret);
/// The payload, when it is a JSON record that the secret has signed.
std::optional<Json> read_facebook_signed_request(std::string_view signed_request, std::string_view secret);

}  // namespace pendrake
