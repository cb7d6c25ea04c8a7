#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/http.h"
#include "engine/machine.h"
#include "engine/scope.h"

namespace pugi {
class xml_document;
}

namespace pendrake {

class Bitmap;

struct LoadRequest {
    /// An http or https address or, for a file, one inside the bundle.
    std::string url;
    FormFields params;
};

/// Posts forms and loads files. Every callback comes after the call has returned, and none once this object is gone.
/// A failure is logged, and reaches the caller only through `on_error`.
class Utils {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using PictureCallback = std::function<void(std::shared_ptr<const Bitmap>)>;
    using ProgressCallback = std::function<void(std::size_t loaded, std::size_t total)>;
    using ErrorCallback = std::function<void()>;

    explicit Utils(const Machine& machine);

    void server_request(const LoadRequest& request, TextCallback on_complete, ErrorCallback on_error = {});
    /// Hands over the file's bytes.
    void file_load(const LoadRequest& request, TextCallback on_complete, ProgressCallback on_progress = {},
                   ErrorCallback on_error = {});
    void picture_load(const std::string& url, PictureCallback on_complete, ErrorCallback on_error = {});
    void xml_load(const LoadRequest& request, std::function<void(const pugi::xml_document&)> on_complete,
                  ProgressCallback on_progress = {}, ErrorCallback on_error = {});
    /// Hands over the sound's file, when there is one.
    void load_audio(const std::string& url, std::function<void(const std::filesystem::path&)> on_complete);
    void delayed_execution(Duration delay, Scope::Action action);
    /// Writes its own name to the trace: a sign of life when one wants to see that the helpers are reached.
    static void some_func();

    /// Forgets whatever is on its way.
    void cancel() { scope_.cancel(); }

private:
    using ReplyCallback = std::function<void(HttpReply)>;

    ReplyCallback deliver_to(const std::string& url, TextCallback on_complete, ErrorCallback on_error);
    void reply_later(ReplyCallback on_reply, HttpReply reply);

    Machine machine_;
    Scope scope_;
};

/// The grey of about the same brightness, as transparent as the colour.
Color filter_grayscale(Color color);

/// The file from which the sound device can stream that address; empty when it does not lie in the bundle.
std::filesystem::path sound_load(const Bundle& bundle, std::string_view url);

}  // namespace pendrake
