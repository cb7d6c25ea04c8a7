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

    int port() const { return port_; }
    /// The game's `php_url`, and OK's `api_server`.
    std::string base_url() const;

private:
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::future<bool> listening_;
};

}  // namespace pendrake::server
