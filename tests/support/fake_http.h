#pragma once

#include <deque>

#include "engine/http.h"

namespace pendrake {

/// A network on which nothing happens until the test says so.
class FakeHttp : public Http {
public:
    struct Exchange {
        HttpRequest request;
        std::function<void(HttpReply)> on_reply;

        /// The value of a form field; empty when there is none.
        std::string field(std::string_view name) const;
    };

    void send(HttpRequest request, std::function<void(HttpReply)> on_reply) override;
    void poll(Duration) override {}
    bool in_flight() const override { return !waiting.empty(); }

    /// These end the oldest request.
    void answer(std::string body);
    void fail();

    std::deque<Exchange> waiting;

private:
    void finish(HttpReply reply);
};

}  // namespace pendrake
