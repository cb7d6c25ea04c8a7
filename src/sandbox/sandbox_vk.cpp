/*
 * Answers the game's VK calls from the session and the test users, without a network. REST calls
 * go through api to respond, while dialogs go through call_method to a sheet, whose result is sent
 * as an event. Replies and the opening CONNECTION_INIT wait for the next frame, so that they reach
 * the game after the call that caused them has returned.
 */
#include "sandbox/sandbox_vk.h"

#include "config/config.h"
#include "config/test_people.h"
#include "engine/json.h"
#include "engine/strings.h"
#include "sandbox/sheet_contents.h"
#include "utils/network_proofs.h"

namespace pendrake {
namespace {

// The error_code that on_error receives whenever respond gives null.
constexpr int BAD_CALL = 3;

Json profiles(const Config& config, const std::string& user_ids) {
    Json list = Json::array();
    // One record for each id, in the order asked: "4,2" gives 4, then 2. The uid is the id from
    // the call, whatever the account holds.
    for (const std::string& id : split(user_ids, ',')) {
        const UserInfo user = test_account(config->users_info, id);
        list.push_back({{"uid", id},
                        {"first_name", user.first_name},
                        {"last_name", user.last_name},
                        {"photo_rec", user.pic_small},
                        {"photo_medium_rec", user.pic_big}});
    }
    return list;
}

}  // namespace

SandboxVkContainer::SandboxVkContainer(const UiKit& ui, Stage& stage, const Config& config, LoadingParams& session,
                                       const StartParams& params)
    : phrases_(ui.phrases), config_(config), session_(session), sheet_(ui, stage), scope_(ui.scheduler) {
    if (!params.contains("auth_key")) {
        // Computed from app_id and user_id, so both must be in the session before the container is
        // made.
        session.auth_sig = vk_session_signature(session.app_id, session.user_id, NetworkSecrets::from_environment().vk);
    }
    scope_.next_frame([this] { send(CONNECTION_INIT); });
}

void SandboxVkContainer::api(const std::string& method, const Json& params, Callback on_complete, Callback on_error) {
    // respond runs at once, while params is still valid, and the delivery alone is delayed. The
    // lambda holds the finished response and does not need the container.
    scope_.next_frame([response = respond(method, params), on_complete, on_error] {
        response.is_null() ? on_error(Json{{"error_code", BAD_CALL}}) : on_complete(response);
    });
}

Json SandboxVkContainer::respond(const std::string& method, JsonView params) const {
    if (method == "getProfiles") return profiles(config_, params["uids"].text());
    if (method == "friends.getAppUsers" || method == "friends.getOnline") return playing_friends(session_.user_id);
    // Zero is a proper answer and goes to on_complete. Null alone means refusal.
    if (method == "getUserBalance" || method == "groups.isMember") return 0;
    if (method == "photos.getWallUploadServer") return {{"upload_url", session_.php_url + "wall"}};
    // Without a "photo" the call falls through to the null at the end. With "12" the saved id is
    // "photo12".
    if (method == "photos.saveWallPhoto" && params["photo"].exists()) {
        return Json::array({Json{{"id", "photo" + params["photo"].text()}}});
    }
    if (method == "wall.post") return {{"post_id", 1}};
    return nullptr;
}

void SandboxVkContainer::call_method(const std::string& name, const Json& argument) {
    // No callback is given, so neither button tells the game anything.
    if (name == "showInviteBox") return sheet_.show(request_sheet(phrases_, ""));
    const JsonView item_id = JsonView(argument)["item"];
    // A call of any other name is judged by its argument: with an "item" it is a purchase, without
    // one an advertisement.
    if (!item_id.exists()) return sheet_.show(ad_sheet(phrases_));
    sheet_.show(purchase_sheet(phrases_, config_, item_id.text()),
                [this](bool bought) { send(bought ? ORDER_SUCCESS : ORDER_CANCEL); });
}

}  // namespace pendrake
