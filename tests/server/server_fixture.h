#pragma once

#include <gmock/gmock.h>

#include "engine/json.h"
#include "host/curl_http.h"
#include "server/game_server.h"
#include "server/listener.h"
#include "support/test_machine.h"
#include "utils/md5.h"

namespace pendrake::server {

/// The real server on a free port, with a database file and a clock of its own, and a client to call it.
struct ServerFixture {
    static constexpr const char* SUFFIX = "pumpkn";
    static constexpr const char* OK_SECRET = "lantern";

    ServerFixture() { restart(); }

    void restart() {
        listener.reset();
        ServerSettings settings{.database_file = folder.path() / "server.db",
                                .ok_session_secret = OK_SECRET,
                                .clock = [this] { return now.load(); }};
        settings.config.set("sign_suffix", SUFFIX);
        listener.emplace(scripts.emplace(settings), 0);
    }
    void pass(std::chrono::seconds span) { now = now.load() + span; }
    std::string url() const { return listener->base_url(); }

    /// Null when the server answers with an HTTP error.
    Json fetch(const std::string& path, std::optional<FormFields> form = {}) {
        Json answer;
        http.send({.url = url() + path, .form = std::move(form)}, [&](const HttpReply& reply) {
            if (reply.success) answer = Json::parse(reply.body);
        });
        while (http.in_flight()) http.poll(10ms);
        return answer;
    }
    Json post(const std::string& script, const std::string& user_id, Form fields) {
        fields.insert({{"net_id", net_id}, {"user_id", user_id}});
        return fetch(script, FormFields(fields.begin(), fields.end()));
    }
    /// Sends a signed action. `fields` add to the form, or replace what it would hold.
    Json act(const std::string& user_id, const std::string& data, Form fields = {}) {
        fields.insert({{"data", data}, {"sn", sign_request(data, SUFFIX)}});
        return post("server_request.php", user_id, std::move(fields));
    }
    Json record_of(const std::string& user_id) { return act(user_id, R"({"init": true})")["user_data"]; }

    TempDir folder;
    std::atomic<Time> now{Time(1'800'000'000s)};
    std::optional<GameServer> scripts;
    std::optional<Listener> listener;
    CurlHttp http;
    std::string net_id = "fb";
};

}  // namespace pendrake::server
