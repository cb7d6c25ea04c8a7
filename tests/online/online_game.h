#pragma once

#include "config/test_people.h"
#include "server/server_fixture.h"
#include "support/driven_game.h"

namespace pendrake {

/// The whole game of one player, logged in at the real server. Several may share a server.
struct OnlineGame : DrivenGame {
    /// `network` is "ok", "fb", "vk", or "mobile", whose test account is always 1000.
    OnlineGame(server::ServerFixture& server, const std::string& network, const std::string& user_id = "1000") {
        const std::map<std::string, std::vector<std::string>> page_params{
            {"ok",
             {"logged_user_id=" + user_id, "session_key=" + test_session_key(user_id), "application_key=pendrake",
              "apiconnection=page", "api_server=" + server.url(),
              std::string("session_secret_key=") + server.OK_SECRET}},
            {"fb", {"facebook=" + user_id, "fb_app_id=pendrake"}},
            {"vk", {"viewer_id=" + user_id, "api_id=pendrake"}},
        };
        set("sign_suffix", server.SUFFIX);
        set("mobile", false);
        if (network == "mobile") {
            set("standalone.active", true);
            set("urls.php_url", server.url());
        } else {
            options.front_end = FrontEndKind::web;
            options.params = page_params.at(network);
            options.params.push_back("php_url=" + server.url());
        }

        // A player who is past the opening story starts on a quiet map.
        server.net_id = network == "mobile" ? "fb" : network;
        server.act(user_id, R"({"save": true, "levels_passed": [{"level_id": 0, "stars": 3, "score": 1000}]})");
    }

    /// Starts the program, or starts it again, and waits for the map.
    void log_in() {
        start();
        wait(5s);
    }
};

}  // namespace pendrake
