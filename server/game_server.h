#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "config/config.h"
#include "server/database.h"
#include "server/request.h"
#include "utils/network_proofs.h"

namespace pendrake::server {

class Visit;

struct ServerSettings {
    /// The game's configuration: the shop, the new player's record, the invented people and the `sign_suffix`.
    Config config;
    std::string database_file = ":memory:";
    /// The `session_secret_key` of every OK session.
    std::string ok_session_secret;
    /// The application's secret on each network, which proves its players' sessions and payments.
    NetworkSecrets secrets;
    std::function<Time()> clock = [] { return floor<std::chrono::seconds>(std::chrono::system_clock::now()); };
};

/// The server's scripts, without HTTP. Any thread may call them. One that throws has changed nothing.
class GameServer {
public:
    explicit GameServer(ServerSettings settings);

    Json server_request(const Form& form);
    Json decode_payment_fb(const Form& form);
    Json ok_payment(const Form& form);
    Json upload_image(const Form& form);
    Json ok_rest(const Form& query);

private:
    Json in_transaction(const Form& form, const std::function<Json(Visit&)>& work);

    /// One request of each player at a time goes on to the lock that all share, so that a player who sends many at
    /// once waits behind their own. Each player's proof of their session makes them hard to multiply.
    std::shared_ptr<std::mutex> turn_of(const std::string& player);
    void forget_turn(const std::string& player);

    const ServerSettings settings_;
    std::mutex turns_mutex_;
    std::map<std::string, std::shared_ptr<std::mutex>> turns_;
    std::mutex mutex_;
    Database database_;
};

}  // namespace pendrake::server
