#include "server/ok_rest.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/strings.h"
#include "utils/md5.h"

namespace pendrake::server {
namespace {

enum ErrorCode { NO_SUCH_METHOD = 3, BAD_PARAMETER = 100, BAD_SIGNATURE = 104 };

constexpr std::size_t MOST_PROFILES = 100;
/// The people with ids up to this one play the game; the others can be invited.
constexpr int LAST_PLAYING_ID = 9;

Json failure(ErrorCode code, const char* message) { return {{"error_code", code}, {"error_msg", message}}; }

std::string signature(const Form& query, const std::string& session_secret) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : query) {
        if (key != "sig" && key != "resig") pairs.push_back(key + "=" + value);
    }
    std::ranges::sort(pairs);
    return md5_hex(join(pairs, "") + session_secret);
}

std::vector<std::string> friends_of(const std::string& user_id, const UsersInfo& people) {
    std::vector<std::string> ids;
    for (const auto& [id, person] : people) {
        if (id != user_id) ids.push_back(id);
    }
    std::ranges::stable_sort(ids, {}, to_integer);
    return ids;
}

Json playing_friends_of(const std::string& user_id, const UsersInfo& people) {
    std::vector<std::string> ids = friends_of(user_id, people);
    std::erase_if(ids, [](const std::string& id) { return to_integer(id) > LAST_PLAYING_ID; });
    return {{"uids", ids}};
}

/// Anybody may log in, so a stranger has a profile too.
Json profile(const std::string& id, const UsersInfo& people, const std::vector<std::string>& fields) {
    const UserInfo stranger{.first_name = "Robin",
                            .pic_small = "../global_library/users/user4_small.jpg",
                            .pic_big = "../global_library/users/user4_big.jpg"};
    const UserInfo& person = people.contains(id) ? people.at(id) : stranger;
    const Form known{{"first_name", person.first_name},
                     {"last_name", person.last_name},
                     {"pic_1", person.pic_small},
                     {"pic_3", person.pic_big.empty() ? person.pic_small : person.pic_big}};
    Json record{{"uid", id}};
    for (const std::string& name : fields) {
        if (known.contains(name)) record[name] = known.at(name);
    }
    return record;
}

Json profiles(const Form& query, const UsersInfo& people) {
    const std::vector<std::string> ids = split(field(query, "uids"), ',');
    if (ids.front().empty() || ids.size() > MOST_PROFILES) return failure(BAD_PARAMETER, "uids takes 1 to 100 ids");
    const std::vector<std::string> fields = split(field(query, "fields"), ',');
    Json list = Json::array();
    for (const std::string& id : ids) list.push_back(profile(id, people, fields));
    return list;
}

}  // namespace

Json answer_ok_request(const Form& query, const UsersInfo& people, const std::string& session_secret) {
    if (!same_signature(field(query, "sig"), signature(query, session_secret))) {
        return failure(BAD_SIGNATURE, "sig is wrong");
    }
    const std::string method = field(query, "method");
    const std::string user_id = field(query, "session_key");
    if (method == "users.getInfo") return profiles(query, people);
    if (method == "friends.get") return friends_of(user_id, people);
    if (method == "friends.getAppUsers") return playing_friends_of(user_id, people);
    if (method == "users.getCallsLeft") {
        return Json::array({{{"method", field(query, "methods")}, {"available", false}, {"callsLeft", 0}}});
    }
    return failure(NO_SUCH_METHOD, "no such method");
}

}  // namespace pendrake::server
