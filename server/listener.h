#pragma once

#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace pendrake::server {

class GameServer;

/// Serves the scripts over HTTP on the loopback address, on threads of its own, for as long as it lives.
class Listener {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    Listener(GameServer& scripts, int port);
    /// Lets the requests that have begun finish.
    ~Listener();

    /// The game's `php_url`, and OK's `api_server`.
    const std::string& base_url() const { return base_url_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::string base_url_;
    std::future<bool> listening_;
};

}  // namespace pendrake::server
