#pragma once

#include <memory>

#include "engine/http.h"

namespace pendrake {

/// HTTP through libcurl, which is not touched before the first request. Each thread may have its own.
class CurlHttp : public Http {
public:
    explicit CurlHttp(Duration timeout = 30s);
    ~CurlHttp() override;

    void send(HttpRequest request, std::function<void(HttpReply)> on_reply) override;
    void poll(Duration patience) override;
    bool in_flight() const override;

private:
    class Transfer;
    class Session;

    Duration timeout_;
    std::unique_ptr<Session> session_;
};

}  // namespace pendrake
