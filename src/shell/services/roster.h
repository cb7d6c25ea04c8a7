#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/records.h"

namespace pendrake {

/// Whom the player knows: the profiles that the front end and the game server have given, and who of them plays.
struct Roster {
    UsersInfo users_info;
    /// The friends who play.
    std::vector<std::string> friends_ids;
    std::vector<std::string> invitable_friends;
    /// The requests with which the game was opened, joined by ",".
    std::optional<std::string> request_ids;
};

}  // namespace pendrake
