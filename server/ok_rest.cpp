/*
 * Answers OK's REST calls from the configured test people. The signature is checked before the
 * method is looked at, and failures are returned as records rather than thrown. Profiles and the
 * call allowance need only the signature; the two friend lists also need a session, which decides
 * whose friends they are.
 */
#include "server/ok_rest.h"

#include <algorithm>

#include "config/test_people.h"
#include "engine/json.h"
#include "engine/strings.h"
#include "utils/network_proofs.h"

namespace pendrake::server {
namespace {

enum ErrorCode { NO_SUCH_METHOD = 3, BAD_PARAMETER = 100, UNKNOWN_SESSION = 102, BAD_SIGNATURE = 104 };

constexpr std::size_t MOST_PROFILES = 100;

Json failure(ErrorCode code, const char* message) { return {{"error_code", code}, {"error_msg", message}}; }

std::vector<std::string> friends_of(const std::string& user_id, const UsersInfo& people) {
    // The friends who play come first and the others follow; friends.getAppUsers gives the first
    // part alone.
    std::vector<std::string> ids = playing_friends(user_id);
    std::ranges::copy(other_friends(people, user_id), std::back_inserter(ids));
    return ids;
}

Json profile(const std::string& id, const UsersInfo& people, const std::vector<std::string>& fields) {
    const UserInfo person = test_account(people, id);
    const Form known{{"first_name", person.first_name},
                     {"last_name", person.last_name},
                     {"pic_1", person.pic_small},
                     {"pic_3", person.pic_big}};
    Json record{{"uid", id}};
    for (const std::string& name : fields) {
        // Unknown names are left out without an error: "first_name,age" gives just uid and
        // first_name.
        if (known.contains(name)) record[name] = known.at(name);
    }
    return record;
}

Json profiles(const Form& query, const UsersInfo& people) {
    const std::vector<std::string> ids = split(field(query, "uids"), ',');
    // front() relies on split giving at least one piece, even for an empty text. A hundred ids
    // pass and 101 are refused.
    if (ids.front().empty() || ids.size() > MOST_PROFILES) return failure(BAD_PARAMETER, "uids takes 1 to 100 ids");
    const std::vector<std::string> fields = split(field(query, "fields"), ',');
    Json list = Json::array();
    for (const std::string& id : ids) list.push_back(profile(id, people, fields));
    return list;
}

}  // namespace

Json answer_ok_request(const Form& query, const UsersInfo& people, const std::string& session_secret) {
    if (!same_signature(field(query, "sig"), ok_parameters_signature(query, session_secret))) {
        return failure(BAD_SIGNATURE, "sig is wrong");
    }
    const std::string method = field(query, "method");
    if (method == "users.getInfo") return profiles(query, people);
    if (method == "users.getCallsLeft") {
        // The answer is the same for whatever is asked: no calls left. The text of methods comes
        // back whole, as one entry, even if it lists several names.
        return Json::array({{{"method", field(query, "methods")}, {"available", false}, {"callsLeft", 0}}});
    }
    // Unknown methods stop here, so past this point a method that is not friends.get must be
    // friends.getAppUsers.
    if (method != "friends.get" && method != "friends.getAppUsers") return failure(NO_SUCH_METHOD, "no such method");

    // Only the session says whose friends are asked for.
    const std::string user_id = test_session_player(field(query, "session_key"));
    if (user_id.empty()) return failure(UNKNOWN_SESSION, "session_key is no session of this network");
    // This reply is a bare list, while the other wraps its list in uids.
    if (method == "friends.get") return friends_of(user_id, people);
    return {{"uids", playing_friends(user_id)}};
}

}  // namespace pendrake::server
