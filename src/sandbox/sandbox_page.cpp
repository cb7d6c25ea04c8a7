/*
 * Carries the game's calls to a network's page and the replies back. call hands the record to
 * js_call a frame later, and reply passes the answer to the callback that add_callback stored.
 */
#include "sandbox/sandbox_page.h"

#include <fmt/core.h>

#include "config/config.h"
#include "config/test_people.h"
#include "engine/json.h"
#include "engine/strings.h"
#include "engine/system.h"
#include "shell/services/loading_params.h"

namespace pendrake {
namespace {

constexpr std::size_t PICKED_FOR_THE_PLAYER = 3;

}  // namespace

SandboxPage::SandboxPage(const UiKit& ui, Stage& stage, const System& system, const Config& config,
                         const LoadingParams& session)
    : phrases_(ui.phrases),
      system_(system),
      config_(config),
      session_(session),
      sheet_(ui, stage),
      scope_(ui.scheduler) {}

void SandboxPage::call(const std::string& /*function*/, const Json& record) {
    // The record is captured by value, since the caller's reference may not last until the next
    // frame. A record without a call_id counts as an invitation.
    scope_.next_frame([this, record] { js_call(JsonView(record)["call_id"].text("friends_invite"), record); });
}

void SandboxPage::reply(const Json& page_reply) const {
    // A reply that comes before add_callback is dropped.
    if (flash_call_) flash_call_(page_reply);
}

std::vector<std::string> SandboxPage::recipients(JsonView page_call, bool inviting) const {
    const JsonView users = page_call["users"];
    if (users.size() > 0) return users.texts();
    // Without a list, "users" is read as text, then "user_id": "5;8" gives 5 and 8.
    if (const std::string ids = users.text(page_call["user_id"].text()); !ids.empty()) return split(ids, ';');

    std::vector<std::string> picked =
        inviting ? other_friends(config_->users_info, session_.user_id) : playing_friends(session_.user_id);
    // The min matters when there are fewer friends than that, as resize would pad two friends with
    // an empty third id.
    picked.resize(std::min(picked.size(), PICKED_FOR_THE_PLAYER));
    return picked;
}

std::string SandboxPage::unique_id() {
    // The id sets players apart, the clock sets runs apart, and the counter parts two ids made at
    // the same clock reading.
    return fmt::format("{}-{}-{}", session_.user_id, system_.device_time().time_since_epoch().count(), ++ids_given_);
}

}  // namespace pendrake
