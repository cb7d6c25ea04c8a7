/*
 * Turns what players do with their friends into actions for the game server, and builds the
 * mailbox and the ratings. Most actions are sent without waiting for a reply; only the two ratings
 * hand one to a callback. Invited friends are marked in the record and saved through
 * `DataManager`, and the same marks later filter the friends who can still be invited. Lists of
 * ids come from the shared `Roster`, which `get_rating` may also add to.
 */
#include "shell/services/friends.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/strings.h"
#include "shell/services/data_manager.h"
#include "shell/services/loading_params.h"
#include "shell/services/platform_api.h"
#include "shell/services/roster.h"
#include "utils/lists.h"

namespace pendrake {
namespace {

Rating read_rating(JsonView entry) { return {entry["user_id"].text(), entry["score"].integer()}; }

}  // namespace

void Friends::send_action(const Json& action) { server_.server_request(action); }

void Friends::unlock_asked(const UnlockRequest& request) {
    if (!front_end_->is_social()) return;
    send_action({{"unlock_asked", true}, {"level_id", request.level_id}, {"user_ids", join(request.users, ",")}});
}

void Friends::invitations_sent(const FriendsReply& reply) {
    // Without a list of recipients in the response, nothing is reported to the server.
    if (!reply.response || !reply.response->to) return;
    send_action({{"invitations_sent", true}, {"request_object_id", reply.response->request}});
}

// Once invited, a friend is no longer offered for coins: those come when the friend joins, and only once.
void Friends::note_invited(const FriendsReply& reply) {
    std::vector<std::string> reached = reply.users.value_or(std::vector<std::string>{});
    // The recipients named in the response take precedence over `users`, even when that list is
    // empty; in that case nobody is marked and nothing is saved.
    if (reply.response && reply.response->to) reached = *reply.response->to;
    if (reached.empty()) return;
    for (const std::string& user_id : reached) record_.set_invited(user_id);
    server_.save_user_data({UserKey::invited_friends});
}

std::vector<std::string> Friends::get_new_invite_users(std::vector<std::string> user_ids) const {
    // The list was passed by value, so filtering it leaves the roster's own list whole.
    std::erase_if(user_ids, [this](const std::string& user_id) { return record_.invited(user_id); });
    return user_ids;
}

std::vector<std::string> Friends::get_invitable_friends() const {
    return get_new_invite_users(roster_.invitable_friends);
}

void Friends::update_read_request(const ReadRequest& request) {
    send_action(
        {{"request_accepted", true}, {"user_id", request.user_id}, {"request_object_id", request.request_object_id}});
}

void Friends::parse_request_ids() {
    if (!roster_.request_ids) return;
    // Each id gets a call of its own: "12,15" makes two `read_request` calls.
    for (const std::string& id : split(*roster_.request_ids, ',')) {
        front_end_->js_call({{"call_id", "read_request"}, {"request_id", id}});
    }
}

std::vector<MailboxEntry> Friends::generate_mailbox() const {
    using enum MailboxEntry::Type;
    using Kind = MailboxEntry::Kind;
    std::vector<MailboxEntry> entries;
    for (const auto& [id, level] : record_.asked_unlock()) entries.push_back({send_unlock, Kind::send, id, level});
    for (const auto& [id, level] : record_.received_unlock()) {
        entries.push_back({received_unlock, Kind::receive, id, level});
    }
    for (const auto& id : record_.received_money()) entries.push_back({received_money, Kind::receive, id});
    for (const auto& id : record_.accepted_invites()) entries.push_back({accepted_invites, Kind::receive, id});
    if (!record_.gift_friends().empty()) entries.push_back({send_money, Kind::send});
    // This entry is added without a condition, so the mailbox is never empty.
    entries.push_back({money_invite, Kind::receive});
    return entries;
}

void Friends::get_rating(std::function<void(JsonView)> callback) {
    const LoadingParams& session = session_;
    // For a guest the callback is never called, so a caller must not wait for it.
    if (session.is_guest()) return;
    std::vector<std::string>& ids = roster_.friends_ids;
    // `ids` refers to the roster's own list, so the player's id stays in it and later level
    // ratings include it too. The check before it keeps repeated calls from adding it twice.
    if (!array_contains(ids, session.user_id)) ids.push_back(session.user_id);
    server_.server_request({{"get_rating", true}, {"user_ids", join(ids, ",")}}, std::move(callback));
}

void Friends::get_level_rating(const LevelResult& request, std::function<void(std::vector<Rating>)> callback) {
    // Away from a social front end, a fixed list, already sorted, is given back before this method
    // returns. Otherwise the callback runs when the server replies, and not at all if the reply
    // does not report success.
    if (!front_end_->is_social()) return callback({{"bot1", 150}, {"1", 100}, {"2", 75}, {"bot3", 50}});
    const Json action{{"get_level_rating", true},
                      {"score", request.score},
                      {"level_id", request.level_id},
                      {"user_ids", join(roster_.friends_ids, ",")}};
    // The callback is copied into the handler, which holds no pointer to this object and so does
    // not depend on it when the reply comes.
    server_.server_request(action, [callback](JsonView reply) {
        if (!reply["success"].flag()) return;
        std::vector<Rating> ratings = reply["rating"].list(read_rating);
        // Highest score first; players with equal scores stay in the server's order.
        std::ranges::stable_sort(ratings, std::greater(), &Rating::score);
        callback(std::move(ratings));
    });
}

void Friends::update_notification_response(const FriendsReply& reply) {
    // Replies to other notifications are ignored. Here the users go out as a JSON array, not
    // joined by commas as in the other actions, and a reply without users sends an empty one.
    if (reply.notification_id != "ask_stars") return;
    const std::vector<std::string> users = reply.users.value_or(std::vector<std::string>());
    send_action({{"ask_stars", true}, {"users", users}, {"level_id", reply.level_id}});
}

void Friends::send_stars(const std::string& user_id, int level_id) {
    send_action({{"send_stars", true}, {"user_id", user_id}, {"level_id", level_id}});
}

void Friends::collect_stars(const std::vector<std::string>& user_ids, int stars, int level_id) {
    send_action({{"collect_stars", true}, {"user_ids", join(user_ids, ",")}, {"stars", stars}, {"level_id", level_id}});
}

}  // namespace pendrake
