/*
 * Plays the Facebook page for the game, choosing an answer by call_id. Logins and lists of friends
 * are answered at once from the test accounts, while purchases, wall posts and requests wait for
 * the player's choice on a sheet. Answers leave through reply() and carry the call_id they belong
 * to, except that a preroll is answered with "hide_video_ad". The login and a completed payment
 * also carry a payload signed with secret_.
 */
#include "sandbox/sandbox_facebook.h"

#include <fmt/core.h>

#include "config/config.h"
#include "config/test_people.h"
#include "engine/json.h"
#include "engine/system.h"
#include "sandbox/sheet_contents.h"

namespace pendrake {
namespace {

Json profile(const UserInfo& user) {
    // The picture's address is nested under `picture.data.url`, as in a Graph reply.
    return {{"id", user.user_id},
            {"first_name", user.first_name},
            {"last_name", user.last_name},
            {"picture", {{"data", {{"url", user.pic_big}}}}}};
}

/// The title of the Open Graph record that is to be shared.
std::string shared_text(JsonView page_call) {
    // `object` is JSON held in a string, so it needs a parse of its own. Text that does not parse
    // is replaced by a null value.
    const Json object = parse_json(page_call["object"].text()).value_or(Json());
    return JsonView(object)["og:title"].text();
}

}  // namespace

SandboxFacebookPage::SandboxFacebookPage(const UiKit& ui, Stage& stage, const System& system, const Config& config,
                                         const LoadingParams& session, const StartParams& params)
    : SandboxPage(ui, stage, system, config, session), player_id_(params.at("facebook")) {}

void SandboxFacebookPage::js_call(const std::string& call_id, JsonView page_call) {
    if (call_id == "login") {
        return reply({{"call_id", call_id},
                      {"user_id", player_id_},
                      {"user_data", profile(test_account(config_->users_info, player_id_))},
                      {"signed_request", signed_request({{"user_id", player_id_}})}});
    }
    if (call_id == "friends") return list_friends(call_id, playing_friends(player_id_));
    if (call_id == "invitable_friends") return list_friends(call_id, other_friends(config_->users_info, player_id_));
    if (call_id == "purchase") return sell(page_call["item_id"].text());
    if (call_id == "read_request") return read_request(page_call["request_id"].text());
    if (call_id == "delete_requests") return reply({{"call_id", call_id}});
    // No callback is given, so the game hears nothing back, whatever the player chooses. The
    // interstitial below works the same way.
    if (call_id == "share_achievement") return sheet_.show(request_sheet(phrases_, shared_text(page_call)));
    if (call_id == "wall_post") {
        // Only a confirmed post is answered; a declined one sends nothing.
        return sheet_.show(request_sheet(phrases_, page_call["description"].text()), [this](bool posted) {
            if (posted) reply({{"call_id", "wall_post"}});
        });
    }
    if (call_id == "show_interstitial") return sheet_.show(ad_sheet(phrases_));
    if (call_id == "show_preroll") {
        // The player's choice is ignored: the ad is reported as over in either case.
        return sheet_.show(ad_sheet(phrases_), [this](bool) { reply({{"call_id", "hide_video_ad"}}); });
    }
    // Every call_id not handled above is treated as a request to other players, "friends_invite"
    // among them. A new kind of call therefore has to be handled before this line.
    send_request(call_id, page_call);
}

void SandboxFacebookPage::list_friends(const std::string& call_id, const std::vector<std::string>& user_ids) const {
    // Made an array from the start, so that a player without friends gets an empty list and not
    // null.
    Json profiles = Json::array();
    for (const std::string& id : user_ids) profiles.push_back(profile(test_account(config_->users_info, id)));
    reply({{"call_id", call_id}, {"response", {{"data", profiles}}}});
}

void SandboxFacebookPage::sell(const std::string& item_id) {
    sheet_.show(purchase_sheet(phrases_, config_, item_id), [this, item_id](bool bought) {
        // A declined purchase sends this record as it is, and the absence of `response` is what
        // marks it as declined.
        Json page_reply{{"call_id", "purchase"}, {"item_id", item_id}};
        if (bought) {
            const ShopItem* item = config_->shop_item(item_id);
            // The amount is text with two decimals: a price of 1.5 becomes "1.50", and an item
            // that is not found gives "0.00".
            Json payment{{"payment_id", unique_id()},
                         {"amount", fmt::format("{:.2f}", item ? item->price : 0)},
                         {"currency", "USD"},
                         {"quantity", 1},
                         {"status", "completed"}};
            // Copied before the player's id is added, so that the id is only in the signed payload
            // and not in the plain response.
            page_reply["response"] = payment;
            // The signed word names the player who paid, so that nobody else can show it.
            payment["user_id"] = player_id_;
            page_reply["response"]["signed_request"] = signed_request(payment);
        }
        reply(page_reply);
    });
}

std::string SandboxFacebookPage::signed_request(Json payload) const {
    // The stamp is in whole seconds, rounded down. The payload is taken by value, so the caller's
    // record does not gain this field.
    payload["issued_at"] = std::chrono::floor<std::chrono::seconds>(system_.device_time()).time_since_epoch().count();
    return facebook_signed_request(payload, secret_);
}

void SandboxFacebookPage::send_request(const std::string& call_id, JsonView page_call) {
    // Built before the sheet opens and captured by copy, because page_call is only a view and the
    // player's choice comes later.
    const Json page_reply{
        {"call_id", call_id},
        {"level_id", page_call["level_id"].integer()},
        {"response", {{"request", unique_id()}, {"to", recipients(page_call, call_id == "friends_invite")}}}};
    sheet_.show(request_sheet(phrases_, page_call["message"].text()), [this, call_id, page_reply](bool sent) {
        if (sent) return reply(page_reply);
        // A declined request is answered with an empty list of recipients, but a declined
        // invitation is not answered at all.
        if (call_id != "friends_invite") reply({{"call_id", call_id}, {"response", {{"to", Json::array()}}}});
    });
}

/// The id of a request begins with that of its sender.
void SandboxFacebookPage::read_request(const std::string& request_id) const {
    // For the request "1000-7" the sender is "1000". An id without a '-' is taken whole, since
    // substr then runs to the end.
    reply({{"call_id", "read_request"},
           {"request_id", request_id},
           {"request_object_id", request_id},
           {"user_id", request_id.substr(0, request_id.find('-'))}});
}

}  // namespace pendrake
