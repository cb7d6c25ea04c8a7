/*
 * Runs CurlHttp against an httplib server on the loopback address, at a port the system picks.
 * fetch() sends one request and drains the client, so a test gets the finished reply as a return
 * value. The last test polls by itself, because there one request has to stay open. The /silent
 * handler blocks until the fixture's destructor fulfils `end`, which makes it a server that does
 * not answer.
 */
#include "host/curl_http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace pendrake {
namespace {

using testing::HasSubstr;
using testing::Not;

struct CurlHttpTest : testing::Test {
    CurlHttpTest() {
        using httplib::Request;
        using httplib::Response;
        server.Post("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("a b"); });
        server.Get("/large", [](const Request&, Response& out) { out.body.assign(100'000, 'x'); });
        server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/large"); });
        server.Get("/escape", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        server.Get("/silent", [this](const Request&, Response&) { ended.wait(); });
        server.set_keep_alive_max_count(1);
        // The port is bound before the serving thread starts, so `base` is complete at once.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    ~CurlHttpTest() override {
        // This must come before stop(): a /silent handler still waiting would keep the serving
        // thread from ending, and the join in the destructor of `serving` would hang.
        end.set_value();
        server.stop();
    }

    static HttpReply fetch(HttpRequest request, Duration timeout = 30s) {
        CurlHttp http(timeout);
        std::vector<HttpReply> replies;
        http.send(std::move(request), [&](HttpReply reply) { replies.push_back(std::move(reply)); });
        // A reply comes through drain() or poll(), not from inside send().
        EXPECT_TRUE(replies.empty());
        http.drain(60s);
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();
    httplib::Server server;
    std::string base;
    std::jthread serving;
};

TEST_F(CurlHttpTest, AFormArrivesAsItWasGiven) {
    // Quotes, `&`, `+`, `%` and letters beyond ASCII would all be damaged if the form were not
    // encoded, and the field's name has a space.
    const std::string value = R"({"name": "Ёж & co + 100%"})";
    EXPECT_EQ(fetch({.url = base + "/echo", .form = FormFields{{"x", "1"}, {"a b", value}}}).body, value);
}

TEST_F(CurlHttpTest, ADownloadFollowsRedirectsAndReportsItsProgress) {
    std::pair<std::size_t, std::size_t> progress;
    const HttpReply reply = fetch({.url = base + "/moved", .on_progress = [&](std::size_t loaded, std::size_t total) {
                                       progress = {loaded, total};
                                   }});
    EXPECT_TRUE(reply.success);
    EXPECT_EQ(progress, std::pair(reply.body.size(), std::size_t{100'000}));
}

TEST_F(CurlHttpTest, EveryFailureIsAnsweredWithoutRepeatingTheRequest) {
    // The size limit is one byte below the 100,000 that /large sends. The query of the first
    // address is there to prove that error texts leave it out.
    const HttpRequest requests[] = {
        {.url = base + "/missing?key=secret"},
        {.url = base + "/large", .size_limit = 99'999},
        {.url = base + "/escape"},
        {.url = "file:///etc/passwd"},
        {.url = "http://127.0.0.1:1/"},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpReply reply = fetch(request);
        EXPECT_FALSE(reply.success) << request.url;
        EXPECT_THAT(reply.error, AllOf(Not(""), Not(HasSubstr("secret"))));
    }
    EXPECT_FALSE(fetch({.url = base + "/silent"}, 50ms).success);
}

TEST_F(CurlHttpTest, AReplyMaySendTheNextRequestWhileAnotherHangs) {
    CurlHttp http;
    bool done = false;
    // This callback fails the test if it runs at all, also when the client is destroyed with the
    // request still open.
    http.send({.url = base + "/silent"}, [](const HttpReply&) { ADD_FAILURE(); });
    http.send({.url = base + "/large"},
              [&](const HttpReply&) { http.send({.url = base + "/large"}, [&](const HttpReply&) { done = true; }); });
    while (!done) http.poll(100ms);
    EXPECT_TRUE(http.in_flight());
}

}  // namespace
}  // namespace pendrake
