#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time.h"

namespace pendrake {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// With fields, even none, the request is a form POST; without, a GET.
    std::optional<FormFields> form;
    std::size_t size_limit = std::size_t{8} << 20;
    /// `total` is 0 while the size is not known.
    std::function<void(std::size_t loaded, std::size_t total)> on_progress;
};

struct HttpReply {
    bool success = false;
    std::string body;
    /// Why it failed, fit for the log: it never repeats the request's fields.
    std::string error;
};

/// Requests over http and https. Nothing blocks, and every callback runs inside `poll`, on the game's thread.
class Http {
public:
    virtual ~Http() = default;

    /// `on_reply` runs exactly once, whether the request succeeds, fails or times out.
    virtual void send(HttpRequest request, std::function<void(HttpReply)> on_reply) = 0;

    /// Moves the requests on, waiting at most `patience` of real time for something to happen.
    virtual void poll(Duration patience) = 0;
    virtual bool in_flight() const = 0;
};

}  // namespace pendrake
