#pragma once

#include <functional>
#include <mutex>

#include "config/config.h"
#include "server/database.h"
#include "server/request.h"

namespace pendrake::server {

class Visit;

struct ServerSettings {
    /// The game's configuration: the shop, the new player's record, the invented people and the `sign_suffix`.
    Config config;
    std::string database_file = ":memory:";
    /// The `session_secret_key` of every OK session.
    std::string ok_session_secret;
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

    const ServerSettings settings_;
    std::mutex mutex_;
    Database database_;
};

}  // namespace pendrake::server
