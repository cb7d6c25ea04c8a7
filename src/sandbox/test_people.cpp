/*
 * Draws profiles and friend lists from the configuration's test users. The lists are ranges of
 * numeric ids, split at LAST_PLAYING_ID into friends who play and friends who don't, with the
 * player taken out.
 */
#include "sandbox/test_people.h"

#include "shell/services/game_data.h"

namespace pendrake {
namespace {

constexpr int LAST_PLAYING_ID = 9;

std::vector<std::string> friends_between(const GameData& game_data, int first_id, int last_id) {
    std::vector<std::string> ids;
    // Both ends are included, and a first_id above last_id gives an empty list.
    for (int id = first_id; id <= last_id; ++id) ids.push_back(std::to_string(id));
    std::erase(ids, game_data.loading_params.user_id);
    return ids;
}

}  // namespace

UserInfo test_account(const GameData& game_data, const std::string& user_id) {
    const UsersInfo& test_users = game_data.config->users_info;
    UserInfo user{.first_name = "Robin",
                  .pic_small = "../global_library/users/user4_small.jpg",
                  .pic_big = "../global_library/users/user4_big.jpg"};
    if (test_users.contains(user_id)) user = test_users.at(user_id);
    // Set after the copy, so that the asked id stands whether or not the user was found.
    user.user_id = user_id;
    // A test user replaces the defaults whole, so one without a big picture borrows its own small
    // one.
    if (user.pic_big.empty()) user.pic_big = user.pic_small;
    return user;
}

std::vector<std::string> playing_friends(const GameData& game_data) {
    return friends_between(game_data, 1, LAST_PLAYING_ID);
}

std::vector<std::string> other_friends(const GameData& game_data) {
    // Relies on the ids running from 1 without gaps: 14 test users give 10 to 14, and nine or
    // fewer give nobody.
    return friends_between(game_data, LAST_PLAYING_ID + 1, static_cast<int>(game_data.config->users_info.size()));
}

}  // namespace pendrake
