#pragma once

#include <gmock/gmock.h>

#include "engine/json.h"
#include "shell/services/data_manager.h"
#include "shell/services/platform_api.h"
#include "support/services_fixture.h"

namespace pendrake {

/// A front end that answers at once with the profiles that the test has given it.
struct ScriptedApi : PlatformApi {
    using PlatformApi::PlatformApi;

    bool is_mobile() const override { return mobile; }
    bool is_social() const override { return !mobile; }
    /// As the network's own front end answers.
    bool proves_purchases() const override { return network == NetId::fb; }
    bool picks_friends() const override { return network == NetId::ok; }
    void get_user(UsersCallback callback) override { callback(own); }
    void get_friends(UsersCallback callback) override { callback(friends); }
    void get_invitable_friends(UsersCallback callback) override { callback(invitable); }
    void js_call(const Json& page_call) override { page_calls.push_back(page_call); }

    bool mobile = false;
    NetId network = NetId::none;
    std::vector<UserInfo> own;
    std::vector<UserInfo> friends;
    std::vector<UserInfo> invitable;
    std::vector<Json> page_calls;
};

/// A guest's session, which a test may turn into a logged-in one.
struct SessionTest : testing::Test, ServicesFixture {
    ScriptedApi& log_in(NetId net_id = NetId::ok) {
        game_data.loading_params = {.net_id = net_id,
                                    .user_id = "77",
                                    .session_key = "session",
                                    .auth_sig = "signature",
                                    .app_id = "app",
                                    .php_url = "https://server.test/php/"};
        auto api = std::make_unique<ScriptedApi>(game_data.loading_params);
        api->network = net_id;
        return static_cast<ScriptedApi&>(*(game_data.platformApi = std::move(api)));
    }

    /// Answers the oldest request, and returns its action.
    Json serve(std::string reply = "{}") {
        Json action = Json::parse(http.waiting.at(0).field("data"));
        http.answer(std::move(reply));
        return action;
    }

    /// Whether the rule, which is given its callback, reports success.
    template <class Rule, class... Args>
    bool succeeds(Rule rule, const Args&... args) {
        std::optional<bool> success;
        std::invoke(rule, utils, args..., [&](const RuleResult& result) { success = result.success; });
        return success.value();
    }

    void set_money(Coins money) { user_data.json()["money"] = money; }
    Json stored() const { return Json::parse(store.document.value())["info"]; }
    UnixTime now() const { return std::chrono::floor<std::chrono::seconds>(system.device_time()); }
    void pass(std::chrono::seconds span) { system.start_time += span; }

    DataManager& data_manager = *game_data.data_manager;
    Scope scope{scheduler};
};

}  // namespace pendrake
