/*
 * Fetches clips, pictures and XML, and reports progress as events. Clip loads pass through
 * `load_movie`, which turns the text into a clip and drops the waiting overlay; `load_swf` reports
 * overall progress, `load_swf2` progress under an id. Backgrounds and locations are cached by
 * location id, so a later request is answered at once, before the call returns.
 */
#include "shell/services/loading.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"
#include "engine/files.h"
#include "engine/log.h"
#include "shell/services/platform_events.h"
#include "utils/address.h"

namespace pendrake {
namespace {

std::optional<int> percents_of(std::size_t loaded, std::size_t total) {
    // An unknown size gives no figure, and the division by zero is avoided.
    if (total == 0) return std::nullopt;
    // Multiplying first keeps the integer division from giving 0 until the end: 1 of 3 gives 100 /
    // 3 = 33.
    return static_cast<int>(loaded * 100 / total);
}

/// Null when the text is not a clip file.
ClipPtr make_movie(Bundle& bundle, const std::string& text, const std::string& name) {
    try {
        const std::vector<std::string> clips = bundle.add_clips(text, name);
        if (!clips.empty()) return bundle.make(clips.back());
        log::warning("{} holds no clip", name);
    } catch (const DataError& error) {
        log::warning("{}", error.what());
    }
    return nullptr;
}

}  // namespace

Loading::Loading(const Machine& machine, const Config& config)
    : bundle_(machine.bundle), config_(config), loader_(machine), scope_(machine.scheduler) {}

void Loading::show_loading(std::optional<int> percents) { send(LOADING, {percents}); }

void Loading::hide_loading() { send(LOADED); }

void Loading::loading(std::size_t loaded, std::size_t total) { show_loading(percents_of(loaded, total)); }

/// The overlay takes all input, so it goes after a failure too.
void Loading::load_movie(const std::string& url, Utils::ProgressCallback on_progress, ClipCallback callback) {
    const auto on_complete = [this, url, callback](const std::string& text) {
        // Comes before the clip is made, so text that holds no clip still frees the input.
        hide_loading();
        if (ClipPtr movie = make_movie(bundle_, text, loggable_address(url))) callback(std::move(movie));
    };
    loader_.file_load({url}, on_complete, std::move(on_progress), [this] { hide_loading(); });
}

void Loading::load_swf(const std::string& url, ClipCallback callback) {
    load_movie(url, std::bind_front(&Loading::loading, this), std::move(callback));
}

void Loading::load_swf2(const std::string& url, const std::string& id, ClipCallback callback) {
    const auto on_progress = [this, id](std::size_t loaded, std::size_t total) {
        // An unknown size goes out as -1 here, while LOADING carries an empty value.
        send(LOADING2, {percents_of(loaded, total).value_or(-1), id});
    };
    load_movie(url, on_progress, [this, id, callback](ClipPtr movie) {
        // The caller gets the clip before LOADED2 goes out, so listeners to that event can count
        // on its having been handed over.
        callback(std::move(movie));
        finish_deferred(id);
    });
}

void Loading::finish_deferred(const std::string& id) {
    // Indexing creates the entry when nobody has registered the id, and the flag is set before the
    // event so that listeners already see it.
    loading_files[id].loaded = true;
    send(LOADED2, {.id = id});
}

void Loading::load_gameplay_bg(int location_id, ClipCallback callback) {
    if (gameplay_bgs.contains(location_id)) return callback(gameplay_bgs.at(location_id)());
    // Location ids count from 0 and the files from 1: location 0 loads bg1.clip.
    const std::string url = fmt::format("{}bg{}.clip", config_->urls.gameplay_bgs, location_id + 1);
    load_swf(url, [this, location_id, callback](const ClipPtr& background) {
        // The closure holds the clip, so each later call gives this same one.
        gameplay_bgs[location_id] = [background] { return background; };
        callback(background);
    });
}

void Loading::load_location(int location_id, ClipCallback callback) {
    if (embedded_locations.contains(location_id)) return callback(embedded_locations[location_id]);
    loading_locations.insert(location_id);
    const std::string url = fmt::format("{}location{}.clip", config_->urls.locations, location_id + 1);
    load_swf(url, [this, location_id, callback](const ClipPtr& movie) {
        loading_locations.erase(location_id);
        Clip* location = movie->find_clip("location");
        // A movie without a clip named "location" is neither cached nor passed on.
        if (location) callback(embedded_locations[location_id] = share(*location));
    });
}

void Loading::load_image(const std::string& url, std::function<void(SpritePtr)> callback) {
    loader_.picture_load(url, [callback](BitmapPtr picture) { callback(Sprite::photo(std::move(picture))); });
}

void Loading::load_xml(const std::string& url, std::function<void(const pugi::xml_document&)> callback) {
    loader_.xml_load({url}, std::move(callback));
}

void Loading::simulate_loading() {
    constexpr int TICKS = 1000;
    scope_.repeat(10ms, TICKS, [this](int tick) {
        // Ticks count from 0, so the first sends 1 * 100 / 1000 = 0 and tick 999 sends 100, after
        // about ten seconds in all.
        send(LOADING2, {percents_of(tick + 1, TICKS), "tutorial"});
        if (tick + 1 == TICKS) finish_deferred("tutorial");
    });
}

}  // namespace pendrake
