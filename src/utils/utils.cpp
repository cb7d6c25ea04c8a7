/*
 * Loads text, pictures, XML and sounds, and posts forms, handing the results to callbacks. A web
 * address goes to the HTTP service, and any other address given to a file load is read from the
 * bundle. Pictures and XML are file loads with a decoding step in front of the caller's callback.
 * The replies pass through one scope, so cancelling it drops whatever is pending, and local
 * results wait for the next frame so that callers see the same order as with the network.
 */
#include "utils/utils.h"

#include <pugixml.hpp>

#include "engine/assets/bundle.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/system.h"
#include "utils/address.h"

namespace pendrake {
namespace {

void log_failure(std::string_view url, std::string_view reason) {
    log::warning("cannot load {}: {}", loggable_address(url), reason);
}

// Turns each failure into a reply with an error, so that deliver_to logs it and reports it just as
// it does a failure of the network.
HttpReply read_from_bundle(const Bundle& bundle, std::string_view url) {
    const auto file = resolve_inside(bundle.root(), url);
    if (!file) return {.error = "the address is neither http, https nor inside the game's own files"};
    try {
        return {.success = true, .body = read_file(*file)};
    } catch (const DataError&) {
        return {.error = "there is no such file"};
    }
}

}  // namespace

Utils::Utils(const Machine& machine) : machine_(machine), scope_(machine.scheduler) {}

void Utils::server_request(const LoadRequest& request, TextCallback on_complete, ErrorCallback on_error) {
    ReplyCallback on_reply = deliver_to(request.url, std::move(on_complete), std::move(on_error));
    if (!is_web_address(request.url)) {
        // Even this failure waits a frame, so on_error does not run inside the caller's own call.
        return reply_later(std::move(on_reply), {.error = "no http or https address is set for the server"});
    }
    machine_.http.send({.url = request.url, .form = request.params}, std::move(on_reply));
}

void Utils::file_load(const LoadRequest& request, TextCallback on_complete, ProgressCallback on_progress,
                      ErrorCallback on_error) {
    ReplyCallback on_reply = deliver_to(request.url, std::move(on_complete), std::move(on_error));
    if (!is_web_address(request.url)) {
        return reply_later(std::move(on_reply), read_from_bundle(machine_.bundle, request.url));
    }

    HttpRequest fetch{.url = request.url};
    // The form stays unset when there are no parameters, whereas server_request sets it in either
    // case.
    if (!request.params.empty()) fetch.form = request.params;
    // Progress is reported for as long as the scope holds the completion, which holds the reporter.
    auto reporter = std::make_shared<ProgressCallback>(std::move(on_progress));
    fetch.on_progress = [weak = std::weak_ptr(reporter)](std::size_t loaded, std::size_t total) {
        if (const auto report = weak.lock(); report && *report) (*report)(loaded, total);
    };
    machine_.http.send(std::move(fetch),
                       scope_.guard([reporter, on_reply](HttpReply reply) { on_reply(std::move(reply)); }));
}

void Utils::picture_load(const std::string& url, PictureCallback on_complete, ErrorCallback on_error) {
    // Runs only as the completion of file_load, which the scope guards, so the captured this is
    // still valid here.
    const auto decode = [this, url, on_complete, on_error](const std::string& bytes) {
        auto picture = machine_.system.decode_picture(bytes);
        if (picture) return on_complete(std::move(picture));
        log_failure(url, "it is not a PNG or JPEG picture of a usable size");
        if (on_error) on_error();
    };
    // on_error is passed on as well as captured: file_load calls it when the bytes do not come,
    // decode when they are no picture. One load reaches just one of the two.
    file_load({url}, decode, {}, on_error);
}

void Utils::xml_load(const LoadRequest& request, std::function<void(const pugi::xml_document&)> on_complete,
                     ProgressCallback on_progress, ErrorCallback on_error) {
    const auto parse = [url = request.url, on_complete, on_error](const std::string& text) {
        // The document lives only as long as this call, so on_complete must copy what it wants to
        // keep.
        pugi::xml_document document;
        if (document.load_buffer(text.data(), text.size())) return on_complete(document);
        log_failure(url, "it is not well-formed XML");
        if (on_error) on_error();
    };
    file_load(request, parse, std::move(on_progress), std::move(on_error));
}

void Utils::load_audio(const std::string& url, std::function<void(const std::filesystem::path&)> on_complete) {
    const std::filesystem::path file = sound_load(machine_.bundle, url);
    std::error_code ignored;
    // An address outside the bundle gives an empty path, which fails this test too. The caller is
    // not told of either; the log is the only trace.
    if (!is_regular_file(file, ignored)) return log_failure(url, "there is no such sound");
    scope_.next_frame([file, on_complete] { on_complete(file); });
}

void Utils::delayed_execution(Duration delay, Scope::Action action) { scope_.after(delay, std::move(action)); }

void Utils::some_func() { log::trace("some_func()"); }

Utils::ReplyCallback Utils::deliver_to(const std::string& url, TextCallback on_complete, ErrorCallback on_error) {
    // The guard ties the reply to the scope, and on_error may be empty, so it is tested before the
    // call.
    return scope_.guard([url, on_complete, on_error](const HttpReply& reply) {
        if (reply.success) return on_complete(reply.body);
        log_failure(url, reply.error);
        if (on_error) on_error();
    });
}

void Utils::reply_later(ReplyCallback on_reply, HttpReply reply) {
    scope_.next_frame([on_reply = std::move(on_reply), reply = std::move(reply)] { on_reply(reply); });
}

Color filter_grayscale(Color color) {
    // The factor keeps the result within a byte: white has the sum 765 and gives 252.
    const auto grey = static_cast<std::uint8_t>(0.33 * (color.r + color.g + color.b));
    return {grey, grey, grey, color.a};
}

std::filesystem::path sound_load(const Bundle& bundle, std::string_view url) {
    return resolve_inside(bundle.root(), url).value_or("");
}

}  // namespace pendrake
