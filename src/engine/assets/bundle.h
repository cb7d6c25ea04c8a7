#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/fwd.h"
#include "engine/json_fwd.h"

namespace pendrake {

class ClipLibrary;

/// The baked art, sounds and data files. Several games may share one, but only on one thread.
class Bundle {
public:
    /// Throws a DataError when the folder holds no bundle.
    explicit Bundle(std::filesystem::path root);
    ~Bundle();

    /// The bundle beside the running program, or the one under its install prefix.
    static std::filesystem::path locate();

    const std::filesystem::path& root() const { return root_; }

    /// A new instance of a clip of the art, named as the clip is. Throws a DataError when there is none.
    ClipPtr make(std::string_view clip_name);
    /// A new sprite of a baked picture.
    SpritePtr make_picture(std::string_view picture_name) const;
    bool has_clip(std::string_view clip_name) const;
    std::vector<std::string> clip_names() const;

    /// What a baker says that it has made: "clips" or "sounds". Throws a DataError when that baker has not run.
    Json manifest(std::string_view part) const;

    /// Takes in a clip file that the bundle was not built with, and returns the names of its clips.
    std::vector<std::string> add_clips(std::string_view text, std::string_view file_name);

private:
    std::filesystem::path root_;
    std::unique_ptr<ClipLibrary> clips_;
};

}  // namespace pendrake
