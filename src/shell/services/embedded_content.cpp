/*
 * Looks up the bundled sounds, backgrounds and rooms by the counts and names in the bundle's
 * manifests. Clips are not made here but by the sources handed out, which refer to the bundle and
 * not to this object, so the bundle must outlive them.
 */
#include "shell/services/embedded_content.h"

#include <fmt/core.h>

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/json.h"
#include "engine/json_view.h"

namespace pendrake {
namespace {

ClipSource made_once(Bundle& bundle, std::string name) {
    // The pointer's slot is shared, so copies of this source also give the same clip.
    return [&bundle, name = std::move(name), clip = std::make_shared<ClipPtr>()] {
        if (!*clip) *clip = bundle.make(name);
        return *clip;
    };
}

}  // namespace

EmbeddedContent::EmbeddedContent(Bundle& bundle) : bundle_(bundle) {
    for (const std::string& name : JsonView(bundle.manifest("sounds"))["library"].texts()) {
        sounds_[name] = bundle.root() / "sounds" / (name + ".ogg");
    }
    // The numbered clips of a kind run from 1 to as many as the art has.
    const Json clips = bundle.manifest("clips");
    rooms_ = JsonView(clips)["families"]["Hidden"].integer();
    const int backgrounds = JsonView(clips)["families"]["Bg"].integer();
    for (int index = 0; index < backgrounds; ++index) {
        // Locations count from 0 but clip names from 1: location 0 gets "Bg1".
        backgrounds_[index] = made_once(bundle, fmt::format("Bg{}", index + 1));
    }
}

std::optional<std::filesystem::path> EmbeddedContent::get_audio(const std::string& name) const {
    if (!sounds_.contains(name)) return std::nullopt;
    return sounds_.at(name);
}

std::vector<ClipSource> EmbeddedContent::get_hiddens() const {
    std::vector<ClipSource> rooms;
    for (int number = 1; number <= rooms_; ++number) {
        rooms.emplace_back([&bundle = bundle_, number] { return bundle.make(fmt::format("Hidden{}", number)); });
    }
    return rooms;
}

}  // namespace pendrake
