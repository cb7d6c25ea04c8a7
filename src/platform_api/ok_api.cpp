/*
 * Reaches OK in three ways: signed REST requests for profiles and friends, the page's script
 * bridge for dialogs, and the connection for the window size and gift notices. The friend getters
 * first fetch ids, which `users_get` then turns into profiles slice by slice through `request`.
 * Dialogs go out through `open_dialog`, and the page's answers come back later to `flash_call`,
 * which tells them apart by method name. The session's keys and server address must be set before
 * the first request.
 */
#include "platform_api/ok_api.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "shell/services/phrases.h"
#include "shell/services/roster.h"
#include "shell/services/user_data.h"
#include "utils/address.h"
#include "utils/network_proofs.h"

namespace pendrake {
namespace {

// Differs from the short list only by `age`, which is asked for in `get_users` but not for
// friends.
constexpr const char* LONG_FIELDS = "uid,first_name,last_name,gender,age,pic_1,pic_3,url_profile";
constexpr const char* SHORT_FIELDS = "uid,first_name,last_name,gender,pic_1,pic_3,url_profile";

UserInfo read_profile(JsonView profile) {
    return {.user_id = profile["uid"].text(),
            .first_name = profile["first_name"].text(),
            .last_name = profile["last_name"].text(),
            .gender = profile["gender"].text(),
            .pic_small = profile["pic_1"].text(),
            .pic_big = profile["pic_3"].text(),
            .url_profile = profile["url_profile"].text(),
            .age = profile["age"].text()};
}

FriendsReply read_friends(JsonView page_reply) {
    std::vector<std::string> users = split(page_reply["data"].text(), ',');
    // Empty pieces are no ids: "12,,7" gives "12" and "7". An empty reply, which `flash_call`
    // passes for a cancelled box, must give an empty list.
    std::erase(users, "");
    return {.users = std::move(users)};
}

}  // namespace

OkApi::OkApi(const Machine& machine, LoadingParams& session, UserData& record, const Roster& roster, Phrases& phrases,
             std::unique_ptr<HostPage> page, std::unique_ptr<OkConnection> connection)
    : PageApi(session, record, machine.system, std::move(page)),
      record_(record),
      roster_(roster),
      phrases_(phrases),
      connection_(std::move(connection)),
      http_(machine),
      scope_(machine.scheduler) {}

void OkApi::init() {
    if (!connection_) return;
    // Both listeners are attached before `open`, so that an outcome reported while it runs is not
    // missed.
    scope_.listen(*connection_, OkConnection::ESTABLISHED, [this] { send(API_READY); });
    scope_.listen(*connection_, OkConnection::FAILED, [] { log::warning("the connection to OK's page failed"); });
    connection_->open(session_.apiconnection);
}

void OkApi::get_user(UsersCallback callback) { get_users({session_.user_id}, std::move(callback)); }

void OkApi::get_users(const std::vector<std::string>& user_ids, UsersCallback callback) {
    users_get(user_ids, LONG_FIELDS, std::move(callback));
}

void OkApi::get_friends(UsersCallback callback) {
    request("friends.getAppUsers", {.on_complete = [this, callback](JsonView reply) {
                std::vector<std::string> ids = reply["uids"].texts();
                // With the player's own id added the list is never empty, so even a player without
                // friends gets one profile.
                ids.push_back(session_.user_id);
                users_get(ids, SHORT_FIELDS, callback);
            }});
}

void OkApi::get_invitable_friends(UsersCallback callback) {
    request("friends.get", {.on_complete = [this, callback](JsonView reply) {
                // This reply is itself the array of ids, while `friends.getAppUsers` puts them
                // under `uids`.
                std::vector<std::string> ids = reply.texts();
                // The roster is consulted when the reply comes, not when the request is made. If
                // it knows everyone, `users_get` answers with an empty list and sends nothing.
                std::erase_if(ids, [this](const std::string& id) { return roster_.users_info.contains(id); });
                users_get(ids, SHORT_FIELDS, callback);
            }});
}

void OkApi::users_get(const std::vector<std::string>& user_ids, const std::string& fields, UsersCallback callback) {
    // With no ids there would be no slices, hence no reply to trigger the callback.
    if (user_ids.empty()) return callback({});

    struct Gathering {
        std::size_t slices_left;
        std::vector<UserInfo> users;
    };
    // Rounds up: if PART_SIZE were 100, 250 ids would give (250 + 99) / 100 = 3 slices, starting
    // at 0, 100 and 200. The state is shared because each request holds its own copy of
    // `take_slice`, and all of them must count down the same number.
    const auto gathering = std::make_shared<Gathering>(Gathering{(user_ids.size() + PART_SIZE - 1) / PART_SIZE});
    const auto take_slice = [gathering, callback](JsonView reply) {
        for (const JsonView profile : reply.items()) {
            if (profile["uid"].exists()) gathering->users.push_back(read_profile(profile));
        }
        // The callback runs once, with the last slice. Profiles are gathered in the order in which
        // the replies arrive, which need not be the order of the ids.
        if (--gathering->slices_left == 0) callback(gathering->users);
    };
    for (std::size_t first = 0; first < user_ids.size(); first += PART_SIZE) {
        request("users.getInfo", {{{"uids", join_part(user_ids, first)}, {"fields", fields}}, take_slice});
    }
}

void OkApi::purchase_item(const ShopItem& item) {
    // Kept for `flash_call`, which names the item in its events from here and not from the page's
    // answer.
    payment_item_id_ = item.item_id;
    // Must precede the dialog: `flash_call` takes a record without an item to mean that the
    // purchase is already complete.
    record_.set_purchase_item(item);
    send(CHECK_PURCHASE);
    open_dialog({{"call_id", "purchase"},
                 {"name", item.item_id},
                 {"description", ""},
                 {"item_id", item.item_id},
                 {"price", item.price}});
}

void OkApi::show_invite(const InviteParams& params) {
    Json call{{"call_id", "friends_invite"}, {"message", params.message.value_or("")}};
    if (params.users) call["users"] = join(*params.users, ";");
    // A single `user_id` replaces the list if both are given. With neither, the call carries no
    // `users` at all.
    if (params.user_id) call["users"] = *params.user_id;
    open_dialog(call);
}

void OkApi::send_notification(const NotificationParams& params) { open_dialog(page_call(params)); }

void OkApi::share_achievement(const ShareParams& params) { open_dialog(page_call(params)); }

void OkApi::send_gift(const Json& record) {
    const JsonView gift = record;
    open_dialog({{"call_id", "send_gift"}, {"user_id", gift["user_id"].text()}, {"message", gift["message"].text()}});
}

void OkApi::open_dialog(const Json& page_call) {
    // The dialog belongs to the page around the game, which full screen would cover.
    leave_full_screen();
    js_call(page_call);
}

void OkApi::show_friend_ask() {
    if (!connection_) return;
    connection_->show_notification(phrases_.get_text({"general", "network", "ask_gift"}),
                                   "user_cage" + session_.user_id);
}

void OkApi::set_window_size(int width, int height) {
    if (connection_) connection_->set_window_size(std::to_string(width), std::to_string(height));
}

void OkApi::stream_publish(const Json& /*event*/) { request("users.getCallsLeft", {{{"methods", "stream.publish"}}}); }

void OkApi::flash_call(JsonView page_reply) {
    const std::string method = page_reply["method"].text();
    // Anything but "ok" counts as a refusal, a missing result included.
    const bool accepted = page_reply["result"].text() == "ok";
    if (method == "showPayment") {
        // The poll of the game server may have completed the purchase already.
        const bool pending = record_.purchase_item().has_value();
        if (!accepted) send(PURCHASE_FAILED, {.item_id = payment_item_id_});
        // An accepted payment with no item left in the record sends nothing, so the completion is
        // not announced twice.
        if (accepted && pending) send(PURCHASE_COMPLETE, {.item_id = payment_item_id_});
    }
    // Unless the asker hears of a cancelled box, it would take the next box's answer for its own.
    if (method == "showNotification") send(USERS_NOTIFIED, read_friends(accepted ? page_reply : JsonView()));
    // The tests above must see refusals too; the two below report success only.
    if (!accepted) return;
    if (method == "showInvite") send(USERS_INVITED, read_friends(page_reply));
    if (method == "postMediatopic") send(WALL_POSTED);
}

void OkApi::request(const std::string& method, RequestOptions options) {
    RestParams& params = options.params;
    // `emplace` keeps a `method` that the caller has already put among the parameters.
    params.emplace("method", method);
    const std::string sig = signature(params);
    // Added after signing, since the signature cannot cover itself. A parameter added later than
    // the signing would be sent unsigned.
    params["sig"] = sig;

    // This handler and the next run after `request` has returned, so they capture copies and not
    // references.
    const auto fail = [method, on_error = options.on_error](const Json& error) {
        log::warning("OK did not answer {}", method);
        if (on_error) on_error(error);
    };
    const auto take_reply = [fail, on_complete = options.on_complete](const std::string& text) {
        const std::optional<Json> reply = parse_json(text);
        if (!reply) return fail("IO_ERROR");
        // A transfer that succeeds can still carry an error record, so this is a third way to
        // fail, besides a failed transfer and text that is not JSON.
        if (JsonView(*reply)["error_code"].exists()) return fail(*reply);
        if (on_complete) on_complete(*reply);
    };
    // The two parts are joined as they are, so `api_server` has to end with a slash.
    const std::string address = session_.api_server + "fb.do";
    http_.file_load({with_query(address, {params.begin(), params.end()})}, take_reply, {},
                    [fail] { fail("IO_ERROR"); });
}

std::string OkApi::signature(RestParams& params) const {
    const LoadingParams& session = session_;
    // Writes into the caller's map, so that `request` sends exactly the parameters that were
    // signed. The secret key goes only into the calculation and is not among them.
    params.insert({{"application_key", session.app_id}, {"session_key", session.session_key}, {"format", "JSON"}});
    return ok_parameters_signature(params, session.session_secret_key);
}

}  // namespace pendrake
