/*
 * Derives profiles, friend lists and session keys from plain numeric ids. Ids 1 to 9 are the
 * friends who play; an id above 100 borrows the profile of the test user 100 below it.
 */
#include "config/test_people.h"

#include "engine/strings.h"

namespace pendrake {
namespace {

constexpr int LAST_PLAYING_ID = 9;
constexpr int STRANGER_OFFSET = 100;
constexpr std::string_view SESSION_PREFIX = "session-";

std::vector<std::string> friends_between(int first_id, int last_id, const std::string& player_id) {
    std::vector<std::string> ids;
    // Both ends are included, and a first id above the last gives an empty list.
    for (int id = first_id; id <= last_id; ++id) ids.push_back(std::to_string(id));
    std::erase(ids, player_id);
    return ids;
}

}  // namespace

UserInfo test_account(const UsersInfo& test_users, const std::string& user_id) {
    UserInfo user{.first_name = "Robin",
                  .pic_small = "../global_library/users/user4_small.jpg",
                  .pic_big = "../global_library/users/user4_big.jpg"};
    // The later match wins, so a user's own entry beats the borrowed one. "112" takes the profile
    // of "12" unless "112" is listed itself.
    for (const std::string& id : {std::to_string(to_integer(user_id) - STRANGER_OFFSET), user_id}) {
        if (test_users.contains(id)) user = test_users.at(id);
    }
    user.user_id = user_id;
    if (user.pic_big.empty()) user.pic_big = user.pic_small;
    return user;
}

std::vector<std::string> playing_friends(const std::string& player_id) {
    return friends_between(1, LAST_PLAYING_ID, player_id);
}

std::vector<std::string> other_friends(const UsersInfo& test_users, const std::string& player_id) {
    // Counts on test users numbered from 1 without gaps: 12 of them give 110 to 112, and 9 or
    // fewer give nobody.
    const int count = static_cast<int>(test_users.size());
    return friends_between(STRANGER_OFFSET + LAST_PLAYING_ID + 1, STRANGER_OFFSET + count, player_id);
}

std::string test_session_key(const std::string& user_id) { return std::string(SESSION_PREFIX) + user_id; }

std::string test_session_player(std::string_view session_key) {
    if (!session_key.starts_with(SESSION_PREFIX)) return {};
    return std::string(session_key.substr(SESSION_PREFIX.size()));
}

}  // namespace pendrake
