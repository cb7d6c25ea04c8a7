#include "sandbox/sandbox_page.h"

#include <fmt/core.h>

#include "config/test_people.h"
#include "engine/json.h"
#include "engine/strings.h"
#include "engine/system.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

constexpr std::size_t PICKED_FOR_THE_PLAYER = 3;

}  // namespace

SandboxPage::SandboxPage(GameData& game_data) : game_data_(game_data), sheet_(game_data), scope_(game_data.scheduler) {}

void SandboxPage::call(const std::string& /*function*/, const Json& record) {
    scope_.next_frame([this, record] { js_call(JsonView(record)["call_id"].text("friends_invite"), record); });
}

void SandboxPage::reply(const Json& page_reply) const {
    if (flash_call_) flash_call_(page_reply);
}

std::vector<std::string> SandboxPage::recipients(JsonView page_call, bool inviting) const {
    const JsonView users = page_call["users"];
    if (users.size() > 0) return users.texts();
    if (const std::string ids = users.text(page_call["user_id"].text()); !ids.empty()) return split(ids, ';');

    std::vector<std::string> picked =
        inviting ? other_friends(game_data_.config->users_info, game_data_.loading_params.user_id)
                 : playing_friends(game_data_.loading_params.user_id);
    picked.resize(std::min(picked.size(), PICKED_FOR_THE_PLAYER));
    return picked;
}

std::string SandboxPage::unique_id() {
    return fmt::format("{}-{}-{}", game_data_.loading_params.user_id,
                       game_data_.system.device_time().time_since_epoch().count(), ++ids_given_);
}

}  // namespace pendrake
