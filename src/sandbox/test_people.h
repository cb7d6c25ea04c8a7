#pragma once

#include <vector>

#include "config/records.h"

/// The invented people of every stand-in network: the configuration's test users.
namespace pendrake {

struct GameData;

/// Anybody may log in, so a stranger has a profile too.
UserInfo test_account(const GameData& game_data, const std::string& user_id);
/// The test users who play the game, and those who could be invited to. Nobody is their own friend.
std::vector<std::string> playing_friends(const GameData& game_data);
std::vector<std::string> other_friends(const GameData& game_data);

}  // namespace pendrake
