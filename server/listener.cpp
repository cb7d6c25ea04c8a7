#include "server/listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/time.h"
#include "server/game_server.h"

namespace pendrake::server {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* BASE_PATH = "/gourdlight/php/";
constexpr std::size_t LARGEST_FORM = std::size_t{1} << 20;
constexpr int INTERNAL_ERROR = 500;

// A caller who is slow, or who sends nothing, holds a worker. There are more workers than an ordinary crowd of slow
// callers, and each of them is let go soon: when it has been silent for a second, or has not sent its whole form in
// two.
constexpr std::size_t WORKERS = 128;
constexpr auto LONGEST_SILENCE = 1s;
constexpr auto LONGEST_FORM_TIME = 2s;

struct Script {
    const char* name;
    Json (GameServer::*run)(const Form&);
};

constexpr Script FORM_SCRIPTS[] = {
    {"server_request.php", &GameServer::server_request},
    {"decode_payment_fb.php", &GameServer::decode_payment_fb},
    {"ok_payment.php", &GameServer::ok_payment},
    {"upload_image.php", &GameServer::upload_image},
};
constexpr Script OK_REST{"fb.do", &GameServer::ok_rest};

/// The exact path: a doubled slash is another path, which a strict server does not know.
std::string path_pattern(const Script& script) {
    std::string name = script.name;
    name.replace(name.find('.'), 1, "\\.");
    return BASE_PATH + name;
}

/// Read here because the library refuses a form of more than 8 KiB, which a save of many levels is.
Form read_form(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal("the form is not URL-encoded");
    std::string body;
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_FORM_TIME;
    const bool whole = read([&](const char* bytes, std::size_t size) {
        return body.append(bytes, size).size() <= LARGEST_FORM && std::chrono::steady_clock::now() < deadline;
    });
    if (!whole) throw Refusal("the form is cut short, too large or too slow");
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return {fields.begin(), fields.end()};
}

template <class Work>
void respond(httplib::Response& response, const Script& script, Work work) {
    Json reply;
    try {
        reply = work();
    } catch (const Refusal& refusal) {
        log::warning("{} refused: {}", script.name, refusal.what());
        response.status = refusal.status;
        reply = {{"success", false}, {"error", refusal.what()}};
    } catch (const std::exception& error) {
        log::error("{} failed: {}", script.name, error.what());
        response.status = INTERNAL_ERROR;
        reply = {{"success", false}, {"error", "the server failed"}};
    }
    response.set_content(json_text(reply), "application/json");
}

void add_routes(httplib::Server& http, GameServer& scripts) {
    using httplib::Request, httplib::Response;
    for (const Script& script : FORM_SCRIPTS) {
        http.Post(path_pattern(script),
                  [&](const Request& request, Response& response, const httplib::ContentReader& read) {
                      respond(response, script, [&] { return (scripts.*script.run)(read_form(request, read)); });
                  });
    }
    http.Get(path_pattern(OK_REST), [&](const Request& request, Response& response) {
        respond(response, OK_REST, [&] {
            return (scripts.*OK_REST.run)({request.params.begin(), request.params.end()});
        });
    });
}

/// Returns the port that was taken.
int bind_port(httplib::Server& http, int port) {
    socket_t bound = INVALID_SOCKET;
    // By default the library would share the port with a server that already has it.
    http.set_socket_options([&bound](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        bound = socket;
    });
    const int taken = port == 0 ? http.bind_to_any_port(HOST) : http.bind_to_port(HOST, port) ? port : -1;
    http.set_socket_options({});
    if (taken < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    // The library's queue holds five connections, and a caller who finds it full waits a second.
    listen(bound, SOMAXCONN);
    return taken;
}

}  // namespace

Listener::Listener(GameServer& scripts, int port) : http_(std::make_unique<httplib::Server>()) {
    add_routes(*http_, scripts);
    http_->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    http_->set_payload_max_length(LARGEST_FORM);
    http_->set_read_timeout(LONGEST_SILENCE);
    http_->set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(LONGEST_SILENCE).count());
    http_->set_tcp_nodelay(true);
    // An idle connection would hold one of the few workers.
    http_->set_keep_alive_max_count(1);
    port_ = bind_port(*http_, port);
    listening_ = std::async(std::launch::async, [this] { return http_->listen_after_bind(); });
}

Listener::~Listener() {
    // A stop that comes before the loop has begun is lost.
    while (!http_->is_running() && listening_.wait_for(1ms) != std::future_status::ready) continue;
    http_->stop();
    listening_.wait();
}

std::string Listener::base_url() const { return fmt::format("http://{}:{}{}", HOST, port_, BASE_PATH); }

}  // namespace pendrake::server
