/*
 * Turns the game's calls to OK's page into sheets, and the player's clicks into the page's
 * replies. js_call sorts the calls; a purchase that is accepted goes through pay to the game
 * server first, and each outcome leaves through answer. The constructor fills in the caller's own
 * session object, which the base class goes on reading as session_.
 */
#include "sandbox/sandbox_ok.h"

#include "config/test_people.h"
#include "engine/json.h"
#include "engine/strings.h"
#include "sandbox/sheet_contents.h"

namespace pendrake {

SandboxOkPage::SandboxOkPage(const Machine& machine, const UiKit& ui, const Config& config, LoadingParams& session,
                             const StartParams& params)
    : SandboxPage(ui, machine.stage, machine.system, config, session), http_(machine) {
    // The key has to be settled before the signature below, which is computed from it.
    if (!params.contains("session_key")) session.session_key = test_session_key(session.user_id);
    if (!params.contains("auth_sig")) {
        session.auth_sig = ok_session_signature(session.user_id, session.session_key, secrets_.ok);
    }
}

void SandboxOkPage::js_call(const std::string& call_id, JsonView page_call) {
    if (call_id == "purchase") {
        // Copied to a string because the click may come many frames after this call has returned.
        const std::string item_id = page_call["item_id"].text();
        return sheet_.show(purchase_sheet(phrases_, config_, item_id, "OK "),
                           [this, item_id](bool bought) { bought ? pay(item_id) : answer("showPayment", false); });
    }
    if (call_id == "wall_post") {
        return sheet_.show(request_sheet(phrases_, page_call["description"].text()),
                           [this](bool posted) { answer("postMediatopic", posted); });
    }
    // Whatever is neither a purchase nor a wall post ends here, and an unknown call_id is answered
    // as showNotification.
    const bool inviting = call_id == "friends_invite";
    // The recipients are worked out now, not at the click, and a refusal sends an empty string in
    // their place.
    sheet_.show(request_sheet(phrases_, page_call["message"].text()),
                [this, inviting, users = join(recipients(page_call, inviting), ",")](bool sent) {
                    answer(inviting ? "showInvite" : "showNotification", sent, sent ? users : "");
                });
}

/// OK's server speaks for itself: the notice names the player and the payment, and carries no session.
void SandboxOkPage::pay(const std::string& item_id) {
    std::map<std::string, std::string> notice{
        {"net_id", "ok"}, {"user_id", session_.user_id}, {"item_id", item_id}, {"payment_id", unique_id()}};
    // The right side is evaluated before the "sig" entry is created, so the signature covers the
    // four parameters above and not itself.
    notice["sig"] = ok_parameters_signature(notice, secrets_.ok);
    const auto on_text = [this](const std::string& text) {
        answer("showPayment", JsonView(parse_json(text).value_or(Json()))["success"].flag());
    };
    // The player's consent is not enough for an "ok": the server's success flag decides, and a
    // failed request is reported as "cancel".
    http_.server_request({session_.php_url + "ok_payment.php", {notice.begin(), notice.end()}}, scope_.guard(on_text),
                         scope_.guard([this] { answer("showPayment", false); }));
}

void SandboxOkPage::answer(const std::string& method, bool accepted, const std::string& data) const {
    reply({{"method", method}, {"result", accepted ? "ok" : "cancel"}, {"data", data}});
}

SandboxOkConnection::SandboxOkConnection(const UiKit& ui, Stage& stage)
    : phrases_(ui.phrases), sheet_(ui, stage), scope_(ui.scheduler) {}

void SandboxOkConnection::open(const std::string& /*name*/) {
    // The wait of a frame lets open return to its caller before ESTABLISHED is sent.
    scope_.next_frame([this] { send(ESTABLISHED); });
}

void SandboxOkConnection::show_notification(const std::string& text, const std::string& /*data*/) {
    sheet_.show(request_sheet(phrases_, text));
}

}  // namespace pendrake
