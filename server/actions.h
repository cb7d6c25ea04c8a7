#pragma once

#include "server/visit.h"

namespace pendrake::server {

/// Runs the one action whose flag the record raises, and returns its reply.
Json run_action(Visit& visit, JsonView action);

/// Each is named after its flag.
namespace actions {

// record_actions.cpp
Json init(Visit& visit, JsonView action);
Json save(Visit& visit, JsonView action);
Json stat(Visit& visit, JsonView action);
Json get_rating(Visit& visit, JsonView action);
Json get_level_rating(Visit& visit, JsonView action);

// friend_actions.cpp
Json gift_friends(Visit& visit, JsonView action);
Json gift_money(Visit& visit, JsonView action);
Json received_money(Visit& visit, JsonView action);
Json unlock_asked(Visit& visit, JsonView action);
Json send_unlock(Visit& visit, JsonView action);
Json invitations_sent(Visit& visit, JsonView action);
Json request_accepted(Visit& visit, JsonView action);
Json ask_stars(Visit& visit, JsonView action);
Json send_stars(Visit& visit, JsonView action);
Json collect_stars(Visit& visit, JsonView action);

// payments.cpp
Json check_purchase(Visit& visit, JsonView action);

}  // namespace actions
}  // namespace pendrake::server
