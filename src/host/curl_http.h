#pragma once

#include <filesystem>
#include <memory>

#include "engine/http.h"

namespace pendrake {

/// HTTP through libcurl, which is not touched before the first request. Each thread may have its own.
class CurlHttp : public Http {
public:
    /// A server is trusted when one of the system's certificate authorities vouches for it, or, when a file of
    /// `authorities` is given, one of those in place of the system's: for a server that no public authority vouches
    /// for.
    explicit CurlHttp(Duration timeout = 30s, std::filesystem::path authorities = {});
    ~CurlHttp() override;

    void send(HttpRequest request, std::function<void(HttpReply)> on_reply) override;
    void poll(Duration patience) override;
    bool in_flight() const override;

    /// For the program's end: gives what is still on its way, such as the last saves, this much real time to arrive.
    void drain(Duration limit = 3s);

private:
    class Transfer;
    class Session;

    Duration timeout_;
    std::filesystem::path authorities_;
    std::unique_ptr<Session> session_;
};

}  // namespace pendrake
