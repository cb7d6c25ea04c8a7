/*
 * Finds the folder of baked assets and hands out what is in it. Clips, pictures and clip names
 * come from one ClipLibrary, which is built on the same root and loads its files in its
 * constructor, while manifests are read from disk again at each call. A made clip is a new object
 * on a timeline that the library may share with others.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/clip_library.h"
#include "engine/display/clip.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/json_view.h"

namespace pendrake {

Bundle::Bundle(std::filesystem::path root) : root_(std::move(root)), clips_(std::make_unique<ClipLibrary>(root_)) {}

// ClipLibrary is complete only here, and the unique_ptr needs that to delete it.
Bundle::~Bundle() = default;

std::filesystem::path Bundle::locate() {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& candidate : {folder / "bundle", folder.parent_path() / "share/pendrake"}) {
        // The index that PictureLibrary loads serves as the sign of a bundle, so an empty folder
        // is passed over.
        if (std::filesystem::exists(candidate / "pictures.json")) return candidate;
    }
    throw DataError("the game's bundle is missing from " + (folder / "bundle").string());
}

ClipPtr Bundle::make(std::string_view clip_name) {
    ClipPtr clip = Clip::create(clips_->timeline(clip_name));
    clip->set_name(std::string(clip_name));
    return clip;
}

SpritePtr Bundle::make_picture(std::string_view picture_name) const {
    return std::make_shared<Sprite>(clips_->pictures().get(picture_name));
}

bool Bundle::has_clip(std::string_view clip_name) const { return clips_->has(clip_name); }

std::vector<std::string> Bundle::clip_names() const { return clips_->names(); }

Json Bundle::manifest(std::string_view part) const {
    const std::filesystem::path file = root_ / "manifest" / (std::string(part) + ".json");
    if (!std::filesystem::exists(file)) {
        throw DataError(root_.string() + " has no list of its " + std::string(part) + ": build the bundle again");
    }
    std::optional<Json> manifest = parse_json(read_file(file));
    if (!manifest) throw DataError(file.string() + " is damaged");
    return std::move(*manifest);
}

std::vector<std::string> Bundle::add_clips(std::string_view text, std::string_view file_name) {
    // A clip of a known name is replaced, which also drops the library's compiled timelines.
    return clips_->add_file(text, file_name, true);
}

}  // namespace pendrake
