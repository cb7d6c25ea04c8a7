#pragma once

#include "engine/json.h"
#include "server/request.h"
#include "utils/network_proofs.h"

namespace pendrake::server {

// The signature `sn` proves only that a request comes from a copy of the game. Who the player is, and what they have
// paid, only the networks can say. Each of these throws a Refusal with status 403 when the network's proof fails.

/// The proof in `auth_key` of the session of `user_id` on that network.
void check_session(const Form& form, const std::string& net_id, const NetworkSecrets& secrets);
/// OK's own signature of its notice of a payment.
void check_ok_notice(const Form& form, const NetworkSecrets& secrets);
/// The payload of a request that Facebook has signed.
Json read_facebook_proof(const Form& form, const std::string& name, const NetworkSecrets& secrets);

}  // namespace pendrake::server
