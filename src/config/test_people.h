#pragma once

#include <vector>

#include "config/records.h"

/// The invented people of every stand-in network, drawn from the configuration's test users.
namespace pendrake {

/// Anybody may log in, so a stranger has a profile too.
UserInfo test_account(const UsersInfo& test_users, const std::string& user_id);
/// The friends who play the game: 1 to 9, but for the player.
std::vector<std::string> playing_friends(const std::string& player_id);
/// The friends who could be invited to: the other test users, each under an id 100 higher, because the game offers
/// to invite nobody whom it knows already.
std::vector<std::string> other_friends(const UsersInfo& test_users, const std::string& player_id);

}  // namespace pendrake
