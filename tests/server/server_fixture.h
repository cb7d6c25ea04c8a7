#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "config/test_people.h"
#include "engine/json.h"
#include "host/curl_http.h"
#include "server/game_server.h"
#include "server/listener.h"
#include "support/test_machine.h"
#include "utils/md5.h"
#include "utils/network_proofs.h"

namespace pendrake::server {

/// The real server on a free port, with a database file and a clock of its own, and a client to call it.
struct ServerFixture {
    static constexpr const char* SUFFIX = "pumpkn";
    static constexpr const char* OK_SECRET = "lantern";
    static constexpr const char* APP_ID = "pendrake";
    /// The applications' secrets on the networks, which the networks' stand-ins in the game read too.
    inline static const NetworkSecrets SECRETS{"okra", "vetch", "fennel"};

    ServerFixture() {
        setenv("PENDRAKE_OK_SECRET", SECRETS.ok.c_str(), 1);
        setenv("PENDRAKE_VK_SECRET", SECRETS.vk.c_str(), 1);
        setenv("PENDRAKE_FB_SECRET", SECRETS.fb.c_str(), 1);
        restart();
    }

    void restart() {
        listener.reset();
        ServerSettings settings{.database_file = folder.path() / "server.db",
                                .ok_session_secret = OK_SECRET,
                                .secrets = SECRETS,
                                .clock = [this] { return now.load(); }};
        settings.config.set("sign_suffix", SUFFIX);
        listener.emplace(scripts.emplace(settings), 0);
    }
    void pass(std::chrono::seconds span) { now = now.load() + span; }
    std::string url() const { return listener->base_url(); }

    /// Null when the server answers with an HTTP error, which `refusal` then tells.
    Json fetch(const std::string& path, std::optional<FormFields> form = {}) {
        Json answer;
        http.send({.url = url() + path, .form = std::move(form)}, [&](const HttpReply& reply) {
            refusal = reply.error;
            if (reply.success) answer = Json::parse(reply.body);
        });
        while (http.in_flight()) http.poll(10ms);
        return answer;
    }
    /// The fields by which the player's network proves their session, as the game sends them.
    Form session_of(const std::string& user_id) const {
        if (net_id == "ok") {
            const std::string session_key = test_session_key(user_id);
            return {{"session_key", session_key}, {"auth_key", ok_session_signature(user_id, session_key, SECRETS.ok)}};
        }
        if (net_id == "vk")
            return {{"app_id", APP_ID}, {"auth_key", vk_session_signature(APP_ID, user_id, SECRETS.vk)}};
        return {{"auth_key", facebook_signed_request({{"user_id", user_id}}, SECRETS.fb)}};
    }
    /// As the player's game. `fields` add to the form, or replace what it would hold.
    Json post(const std::string& script, const std::string& user_id, Form fields) {
        fields.insert({{"net_id", net_id}, {"user_id", user_id}});
        fields.merge(session_of(user_id));
        return fetch(script, FormFields(fields.begin(), fields.end()));
    }
    /// As OK's server, which signs what it says.
    Json tell_of_ok_payment(const std::string& user_id, const std::string& item_id, const std::string& payment_id) {
        Form notice{{"net_id", "ok"}, {"user_id", user_id}, {"item_id", item_id}, {"payment_id", payment_id}};
        notice["sig"] = ok_parameters_signature(notice, SECRETS.ok);
        return fetch("ok_payment.php", FormFields(notice.begin(), notice.end()));
    }
    /// As the game does with the proof of a payment on Facebook, which Facebook has signed.
    Json pay_on_facebook(const std::string& user_id, const std::string& payment_id,
                         const std::string& item_id = "pendrake_money_1", const Json& proof = Json::object()) {
        const Config config;
        const ShopItem* item = config->shop_item(item_id);
        Json payment{{"user_id", user_id},
                     {"payment_id", payment_id},
                     {"amount", fmt::format("{:.2f}", item ? item->price : 1.49)},
                     {"currency", "USD"},
                     {"quantity", 1},
                     {"status", "completed"}};
        payment.update(proof);
        return post("decode_payment_fb.php", user_id,
                    {{"item_id", item_id},
                     {"payment_id", payment_id},
                     {"signed_request", facebook_signed_request(payment, SECRETS.fb)}});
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
    std::string refusal;
};

}  // namespace pendrake::server
