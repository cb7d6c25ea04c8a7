/*
 * Talks to Facebook through the page that hosts the game. Requests go out as JSON with a
 * `call_id`, and the page's replies all arrive in flash_call(), which picks a handler by the same
 * kind of id and turns them into events or callbacks. A login fills the roster and the session
 * before it is announced, and the rest of the game works from those.
 */
#include "platform_api/fb_api.h"

#include "config/config.h"
#include "engine/json.h"
#include "engine/log.h"
#include "shell/services/roster.h"

namespace pendrake {
namespace {

UserInfo read_profile(JsonView profile) {
    return {.user_id = profile["id"].text(),
            .first_name = profile["first_name"].text(),
            .last_name = profile["last_name"].text(),
            .gender = profile["gender"].text(),
            .pic_big = profile["picture"]["data"]["url"].text(),
            .url_profile = profile["link"].text(),
            .locale = profile["locale"].text()};
}

/// The callback is taken by value, because it may well ask for friends again.
void hand_over_profiles(PlatformApi::UsersCallback callback, JsonView page_reply) {
    std::vector<UserInfo> users = page_reply["response"]["data"].list(read_profile);
    // A profile without an id could not be told from another or written to, so it is dropped
    // before the callback sees the list.
    std::erase_if(users, [](const UserInfo& user) { return user.user_id.empty(); });
    if (callback) callback(users);
}

// The recipients stay optional, so that a reply that names none can be told from one with a list.
FriendsReply::Response read_response(JsonView response) {
    return {response["request"].text(), response["to"].optional([](JsonView to) { return to.texts(); })};
}

}  // namespace

FbApi::FbApi(LoadingParams& session, const UserData& record, System& system, const Config& config, Roster& roster,
             std::unique_ptr<HostPage> page)
    : PageApi(session, record, system, std::move(page)), config_(config), roster_(roster) {}

void FbApi::login() { js_call({{"call_id", "login"}}); }

void FbApi::get_friends(UsersCallback callback) {
    // One callback is kept for each kind of list. A second call before the reply replaces the
    // first, and the reply then goes to the newer one.
    friends_received_func_ = std::move(callback);
    js_call({{"call_id", "friends"}});
}

void FbApi::get_invitable_friends(UsersCallback callback) {
    invitable_friends_func_ = std::move(callback);
    js_call({{"call_id", "invitable_friends"}});
}

void FbApi::purchase_item(const ShopItem& item) {
    leave_full_screen();
    // The item's page is the base address with the id and ".html" after it: an item "coins" is
    // found at "coins.html" under that base.
    js_call({{"call_id", "purchase"}, {"item_id", item.item_id}, {"og", config_->urls.og + item.item_id + ".html"}});
}

void FbApi::ads_show(AdId ad_id) {
    // Only these two ads are shown by the page, and for other ids nothing is sent. The preroll
    // also needs its size.
    const auto& [key, slot, ad_size] = config_->ad(ad_id).lsm;
    if (ad_id == AdId::interstitial) js_call({{"call_id", "show_interstitial"}, {"adkey", key}, {"slot", slot}});
    if (ad_id == AdId::preroll) {
        js_call({{"call_id", "show_preroll"}, {"adkey", key}, {"slot", slot}, {"ad_size", ad_size}});
    }
}

void FbApi::show_invite(const InviteParams& params) {
    if (!params.message) return;
    // The optional keys are added only when they are set, so the page gets no empty ones in their
    // place.
    Json call{{"message", *params.message}};
    if (!params.call_id.empty()) call["call_id"] = params.call_id;
    if (params.users) call["users"] = *params.users;
    if (params.user_id) call["user_id"] = *params.user_id;
    js_call(call);
}

void FbApi::send_notification(const NotificationParams& params) { js_call(page_call(params)); }

void FbApi::share_achievement(const ShareParams& params) {
    js_call({{"call_id", "share_achievement"}, {"object", params.object}});
}

void FbApi::wall_post(const Json& record) {
    leave_full_screen();
    Json call{{"call_id", "wall_post"}, {"app_url", session_.app_url}};
    // Just these three keys are copied, so whatever else the record holds does not reach the page.
    for (const char* key : {"image_url", "title", "description"}) call[key] = JsonView(record)[key].text();
    js_call(call);
}

void FbApi::read_request(const std::string& request_id) {
    js_call({{"call_id", "read_request"}, {"request_id", request_id}});
}

// The first five ids are answered in full and return. The others go on to take_request_reply(),
// which tests for different ids, so a reply is not handled twice, and an unknown id does nothing.
void FbApi::flash_call(JsonView page_reply) {
    const std::string call_id = page_reply["call_id"].text();
    if (call_id == "login") return take_login(page_reply);
    if (call_id == "purchase") return take_purchase(page_reply);
    if (call_id == "friends") return hand_over_profiles(friends_received_func_, page_reply);
    if (call_id == "invitable_friends") return hand_over_profiles(invitable_friends_func_, page_reply);
    if (call_id == "read_request") return take_read_request(page_reply);
    if (call_id == "reward_user") send(REWARD_USER, {"reward_ad"});
    if (call_id == "hide_video_ad") send(HIDE_VIDEO_AD);
    if (call_id == "wall_post") send(WALL_POSTED);
    take_request_reply(call_id, page_reply);
}

/// A session has one player: a second login would load another's record in the middle of it, and pay into that.
void FbApi::take_login(JsonView page_reply) {
    // The flag is set only after the id has been checked, so a login that names no player leaves
    // the way open for a later one.
    if (logged_in_) return log::warning("the page logged in again, and was not heard");
    const std::string user_id = page_reply["user_id"].text();
    if (user_id.empty()) return log::warning("the page's login names no player");
    logged_in_ = true;
    // Filed under the reply's own `user_id`, not the id inside the profile, because the session
    // uses the same one. Both are written before LOGIN_COMPLETE, whose listeners may look the
    // player up.
    roster_.users_info[user_id] = read_profile(page_reply["user_data"]);
    session_.user_id = user_id;
    // Facebook's signed word of who the player is, which the game server checks in `auth_key`.
    session_.auth_sig = page_reply["signed_request"].text();
    send(LOGIN_COMPLETE);
}

void FbApi::take_purchase(JsonView page_reply) {
    const JsonView response = page_reply["response"];
    const PurchaseParams::Response proof{response["status"].text(), response["payment_id"].text(),
                                         response["signed_request"].text()};
    // Any other status, an empty one included, counts as a failure. The item's id stands beside
    // the response and not in it, while the proof of payment is taken from inside.
    if (proof.status == "completed") {
        send(PURCHASE_COMPLETE, {page_reply["item_id"].text(), NetId::fb, proof});
    } else {
        send(PURCHASE_FAILED, {.net_id = NetId::fb});
    }
}

/// The answers of Facebook's one request dialog, which serves for everything that is sent to friends.
void FbApi::take_request_reply(const std::string& call_id, JsonView page_reply) {
    const auto response = page_reply["response"].optional(read_response);
    // Empty both when there is no response and when the response names no recipients.
    const auto to = response ? response->to : std::nullopt;
    // An invitation and a request for stars are reported even without a response, so their
    // listeners must expect an empty one.
    if (call_id == "friends_invite") send(USERS_INVITED, {.response = response});
    if (call_id == "app_request") send(NOTIFICATION_REPLY, {.response = response, .notification_id = "ask_stars"});
    // An unlock is reported with or without recipients, but a gift only with them: a gift dialog
    // that comes back without `to` sends nothing.
    if (call_id == "send_unlock" || (call_id == "send_gift" && to)) send(NOTIFICATION_REPLY, {.users = to});
    // The level's id comes from the reply itself, and the friends from its response.
    if (call_id == "ask_unlock" && to) send(UNLOCK_ASKED, {*to, page_reply["level_id"].integer()});
}

void FbApi::take_read_request(JsonView page_reply) {
    ReadRequest request{page_reply["user_id"].text(), page_reply["request_object_id"].text()};
    // Both ids are needed. Returning here also leaves the request undeleted on the page.
    if (request.user_id.empty() || request.request_object_id.empty()) {
        return log::warning("the page could not read a friend's request");
    }
    send(UPDATE_READ_REQUEST, request);
    // The reply's `request_id` names what to delete, and the object's id takes its place if there
    // is none. The page is asked to delete only after the request has been passed on to the game.
    const std::string request_id = page_reply["request_id"].text(request.request_object_id);
    js_call({{"call_id", "delete_requests"}, {"request_ids", Json::array({request_id})}});
}

}  // namespace pendrake
