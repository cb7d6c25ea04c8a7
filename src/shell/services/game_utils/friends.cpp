/*
 * Handles invitations, requests, gifts and ratings among friends. Most methods turn their
 * arguments into a JSON action for the server through `send_action`, which ignores the reply; the
 * two rating methods pass a callback to the data manager instead. Invited friends are noted in the
 * player's record, which then filters whom to offer next. The mailbox is built afresh from that
 * record at each call.
 */
#include <algorithm>

#include "engine/json.h"
#include "engine/strings.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"
#include "utils/lists.h"

namespace pendrake {
namespace {

Rating read_rating(JsonView entry) { return {entry["user_id"].text(), entry["score"].integer()}; }

}  // namespace

void GameUtils::send_action(const Json& action) { game_data_.data_manager->server_request(action); }

// Does nothing off a social platform. The user ids travel as one string joined by commas.
void GameUtils::unlock_asked(const UnlockRequest& request) {
    if (!game_data_.platformApi->is_social()) return;
    send_action({{"unlock_asked", true}, {"level_id", request.level_id}, {"user_ids", join(request.users, ",")}});
}

void GameUtils::invitations_sent(const FriendsReply& reply) {
    // A reply without a response, or without recipients in it, sends nothing.
    if (!reply.response || !reply.response->to) return;
    send_action({{"invitations_sent", true}, {"request_object_id", reply.response->request}});
}

// Once invited, a friend is no longer offered for coins: those come when the friend joins, and only once.
void GameUtils::note_invited(const FriendsReply& reply) {
    std::vector<std::string> reached = reply.users.value_or(std::vector<std::string>{});
    // The recipients in the response, when present, replace the list in `users`, even if they are
    // empty; in that case nothing is marked or saved.
    if (reply.response && reply.response->to) reached = *reply.response->to;
    if (reached.empty()) return;
    for (const std::string& user_id : reached) user_data_.set_invited(user_id);
    game_data_.data_manager->save_user_data({UserKey::invited_friends});
}

std::vector<std::string> GameUtils::get_new_invite_users(std::vector<std::string> user_ids) const {
    // Erasing works on the method's own copy and keeps the order of those who remain.
    std::erase_if(user_ids, [this](const std::string& user_id) { return user_data_.invited(user_id); });
    return user_ids;
}

std::vector<std::string> GameUtils::get_invitable_friends() const {
    return get_new_invite_users(game_data_.invitable_friends);
}

void GameUtils::update_read_request(const ReadRequest& request) {
    send_action(
        {{"request_accepted", true}, {"user_id", request.user_id}, {"request_object_id", request.request_object_id}});
}

void GameUtils::parse_request_ids() {
    if (!game_data_.request_ids) return;
    // Each id gets a call of its own: "12,34" makes two `read_request` calls.
    for (const std::string& id : split(*game_data_.request_ids, ',')) {
        game_data_.platformApi->js_call({{"call_id", "read_request"}, {"request_id", id}});
    }
}

// The order of the pushes is the order of the entries: unlock requests, money, accepted
// invitations, then the gift entry if there are friends to give to. The invitation entry is added
// unconditionally, so the list is never empty.
std::vector<MailboxEntry> GameUtils::generate_mailbox() const {
    using enum MailboxEntry::Type;
    using Kind = MailboxEntry::Kind;
    std::vector<MailboxEntry> entries;
    for (const auto& [id, level] : user_data_.asked_unlock()) entries.push_back({send_unlock, Kind::send, id, level});
    for (const auto& [id, level] : user_data_.received_unlock()) {
        entries.push_back({received_unlock, Kind::receive, id, level});
    }
    for (const auto& id : user_data_.received_money()) entries.push_back({received_money, Kind::receive, id});
    for (const auto& id : user_data_.accepted_invites()) entries.push_back({accepted_invites, Kind::receive, id});
    if (!user_data_.gift_friends().empty()) entries.push_back({send_money, Kind::send});
    entries.push_back({money_invite, Kind::receive});
    return entries;
}

void GameUtils::get_rating(std::function<void(JsonView)> callback) {
    const LoadingParams& session = game_data_.loading_params;
    // For a guest the callback is never called, so a caller must not wait for it.
    if (session.is_guest()) return;
    std::vector<std::string>& ids = game_data_.friends_ids;
    // `ids` refers to the shared list, so the player's id stays in it and later goes out with
    // `get_level_rating` too. The check keeps a second call from adding it twice.
    if (!array_contains(ids, session.user_id)) ids.push_back(session.user_id);
    game_data_.data_manager->server_request({{"get_rating", true}, {"user_ids", join(ids, ",")}}, std::move(callback));
}

void GameUtils::get_level_rating(const LevelResult& request, std::function<void(std::vector<Rating>)> callback) {
    // Off a social platform the callback runs before this method returns, with fixed entries
    // already in descending order of score.
    if (!game_data_.platformApi->is_social()) return callback({{"bot1", 150}, {"1", 100}, {"2", 75}, {"bot3", 50}});
    const Json action{{"get_level_rating", true},
                      {"score", request.score},
                      {"level_id", request.level_id},
                      {"user_ids", join(game_data_.friends_ids, ",")}};
    game_data_.data_manager->server_request(action, [callback](JsonView reply) {
        // An unsuccessful reply ends here without calling back.
        if (!reply["success"].flag()) return;
        std::vector<Rating> ratings = reply["rating"].list(read_rating);
        // Highest score first; the stable sort leaves equal scores in the order in which the
        // server sent them.
        std::ranges::stable_sort(ratings, std::greater(), &Rating::score);
        callback(std::move(ratings));
    });
}

void GameUtils::update_notification_response(const FriendsReply& reply) {
    if (reply.notification_id != "ask_stars") return;
    // Missing users become an empty list, and the action is still sent. They go as a JSON array
    // here, not as a joined string.
    const std::vector<std::string> users = reply.users.value_or(std::vector<std::string>());
    send_action({{"ask_stars", true}, {"users", users}, {"level_id", reply.level_id}});
}

void GameUtils::send_stars(const std::string& user_id, int level_id) {
    send_action({{"send_stars", true}, {"user_id", user_id}, {"level_id", level_id}});
}

void GameUtils::collect_stars(const std::vector<std::string>& user_ids, int stars, int level_id) {
    send_action({{"collect_stars", true}, {"user_ids", join(user_ids, ",")}, {"stars", stars}, {"level_id", level_id}});
}

}  // namespace pendrake
