#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "shell/services/clip_source.h"
#include "utils/utils.h"

namespace pendrake {

class Config;
struct ShowParams;

/// A file that a scene is waiting for.
struct DeferredLoad {
    bool pending = false;
    bool loaded = false;
    /// The request to carry out once it has come.
    std::shared_ptr<ShowParams> pending_params;
};

/// Waiting and loading, and the clips that have been loaded. It sends LOADING, LOADED, LOADING2 and LOADED2. A load
/// that fails never calls back; one that does may outlive its caller, so pass the callback through `Scope::guard`.
class Loading : public Emitter {
public:
    using ClipCallback = std::function<void(ClipPtr)>;

    Loading(const Machine& machine, const Config& config);

    void show_loading(std::optional<int> percents = std::nullopt);
    void hide_loading();
    void loading(std::size_t loaded, std::size_t total);
    /// Loads a clip file, and makes the last clip in it.
    void load_swf(const std::string& url, ClipCallback callback);
    void load_swf2(const std::string& url, const std::string& id, ClipCallback callback);
    /// Calls back at once for the backgrounds that are built in.
    void load_gameplay_bg(int location_id, ClipCallback callback);
    void load_location(int location_id, ClipCallback callback);
    void load_image(const std::string& url, std::function<void(SpritePtr)> callback);
    void load_xml(const std::string& url, std::function<void(const pugi::xml_document&)> callback);
    void simulate_loading();

    /// By location: each gives the same clip every time.
    std::map<int, ClipSource> gameplay_bgs;
    /// By `hidden_id`: each gives a new room every time.
    std::vector<ClipSource> hiddens;
    std::map<int, ClipPtr> embedded_locations;
    std::set<int> loading_locations;
    std::map<std::string, DeferredLoad> loading_files;

private:
    void load_movie(const std::string& url, Utils::ProgressCallback on_progress, ClipCallback callback);
    void finish_deferred(const std::string& id);

    Bundle& bundle_;
    const Config& config_;
    Utils loader_;
    Scope scope_;
};

}  // namespace pendrake
