#include "server/proofs.h"

#include <algorithm>

namespace pendrake::server {
namespace {

bool is_digit(char letter) { return letter >= '0' && letter <= '9'; }

/// OK's `auth_sig` runs the player's id and the session key together, so a digit moved from the one to the other
/// would make the proof of another pair. OK's ids are all digits and its keys begin with none, which leaves the text
/// only one way to be read.
bool is_ok_session(const std::string& user_id, const std::string& session_key) {
    return !user_id.empty() && std::ranges::all_of(user_id, is_digit) && !session_key.empty() &&
           !is_digit(session_key.front());
}

/// Without its secret the server can check nothing of a network, so it takes nothing from it.
const std::string& require_secret(const std::string& net_id, const NetworkSecrets& secrets) {
    const std::string& secret = net_id == "ok" ? secrets.ok : net_id == "vk" ? secrets.vk : secrets.fb;
    if (secret.empty()) throw Refusal("the server cannot check the proofs of " + net_id, Refusal::FORBIDDEN);
    return secret;
}

bool proves_session(const Form& form, const std::string& net_id, const std::string& secret) {
    const std::string user_id = field(form, "user_id");
    const std::string proof = field(form, "auth_key");
    if (net_id == "ok") {
        const std::string session_key = field(form, "session_key");
        return is_ok_session(user_id, session_key) &&
               same_signature(proof, ok_session_signature(user_id, session_key, secret));
    }
    if (net_id == "vk") return same_signature(proof, vk_session_signature(field(form, "app_id"), user_id, secret));
    const std::optional<Json> payload = read_facebook_signed_request(proof, secret);
    return payload && JsonView(*payload)["user_id"].text() == user_id && !user_id.empty();
}

}  // namespace

void check_session(const Form& form, const std::string& net_id, const NetworkSecrets& secrets) {
    // A form that names no network is refused as malformed later.
    if (net_id != "ok" && net_id != "vk" && net_id != "fb") return;
    if (!proves_session(form, net_id, require_secret(net_id, secrets))) {
        throw Refusal("auth_key does not prove the session of user_id", Refusal::FORBIDDEN);
    }
}

void check_ok_notice(const Form& form, const NetworkSecrets& secrets) {
    if (!same_signature(field(form, "sig"), ok_parameters_signature(form, require_secret("ok", secrets)))) {
        throw Refusal("sig is wrong", Refusal::FORBIDDEN);
    }
}

Json read_facebook_proof(const Form& form, const std::string& name, const NetworkSecrets& secrets) {
    std::optional<Json> payload = read_facebook_signed_request(field(form, name), require_secret("fb", secrets));
    if (!payload) throw Refusal(name + " is not signed by Facebook", Refusal::FORBIDDEN);
    return std::move(*payload);
}

}  // namespace pendrake::server
