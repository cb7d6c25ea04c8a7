#pragma once

#include <string>
#include <string_view>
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

/// The session key that OK's stand-in gives the player: "session-" and their id. It begins with a letter, as every
/// key of OK's must, and it tells the stand-in of OK's REST interface who asks.
std::string test_session_key(const std::string& user_id);
/// Whose session the key is; empty when the stand-in gave no such key.
std::string test_session_player(std::string_view session_key);

}  // namespace pendrake
