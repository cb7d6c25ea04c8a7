/*
 * Plays a social login with the configuration's test users. Logging in, logging out and replies to
 * requests all wait for the next frame through scope_, so their events come after the call that
 * caused them has returned. They share authenticated_, which set_authenticated changes and
 * reply_later reads to choose between the reply and a failure.
 */
#include "sandbox/sandbox_login.h"

#include "config/config.h"
#include "config/test_people.h"
#include "engine/json.h"
#include "sandbox/sheet_contents.h"
#include "shell/services/loading_params.h"
#include "utils/network_proofs.h"

namespace pendrake {
namespace {

Json profile(const UserInfo& user) {
    // `name` holds the first name alone; the last name is found only under `properties`.
    return {{"id", user.user_id},
            {"name", user.first_name},
            {"properties", {{"first_name", user.first_name}, {"last_name", user.last_name}}}};
}

}  // namespace

SandboxLogin::SandboxLogin(const UiKit& ui, Stage& stage, const Config& config, const LoadingParams& session)
    : phrases_(ui.phrases), config_(config), session_(session), sheet_(ui, stage), scope_(ui.scheduler) {}

void SandboxLogin::authenticate(const std::string& /*permissions*/) { set_authenticated(true); }

void SandboxLogin::logout() { set_authenticated(false); }

void SandboxLogin::set_authenticated(bool authenticated) {
    // The flag changes along with the event and not at the call, so authenticated() keeps its old
    // value until then.
    scope_.next_frame([this, authenticated] {
        authenticated_ = authenticated;
        send(authenticated ? LOGGED_IN : LOGGED_OUT);
    });
}

void SandboxLogin::request_profile(ReplyCallback callback) {
    // Even a single profile is sent as a list, because callers look for the player's in first
    // place.
    reply_later(std::move(callback), Json::array({profile(test_account(config_->users_info, PLAYER_ID))}));
}

void SandboxLogin::request_friends(ReplyCallback callback) {
    // Stays null when there are no friends, as the first append is what creates the nested list.
    Json reply;
    for (const std::string& id : playing_friends(session_.user_id))
        reply["data"]["data"] += profile(test_account(config_->users_info, id));
    reply_later(std::move(callback), std::move(reply));
}

void SandboxLogin::reply_later(ReplyCallback callback, Json reply) {
    scope_.next_frame([this, callback = std::move(callback), reply = std::move(reply)] {
        // The login is checked when the reply is due, not when it was requested, so a logout that
        // takes effect in between turns it into a failure. The event goes out before the callback
        // runs.
        send(authenticated_ ? REQUEST_RESPONSE : REQUEST_FAILED);
        callback(authenticated_ ? JsonView(reply) : JsonView());
    });
}

/// The title that it is given is always English, so the sheet has its own.
void SandboxLogin::show_request_dialog(const std::string& message, const std::string& /*title*/) {
    sheet_.show(request_sheet(phrases_, message),
                [this](bool sent) { send(sent ? DIALOG_FINISHED : DIALOG_CANCELED); });
}

/// Signed as Facebook signs a page's login.
std::string SandboxLogin::session_proof() const {
    return facebook_signed_request({{"user_id", PLAYER_ID}}, NetworkSecrets::from_environment().fb);
}

std::string SandboxLogin::picture_url(const std::string& user_id) const {
    return test_account(config_->users_info, user_id).pic_big;
}

}  // namespace pendrake
