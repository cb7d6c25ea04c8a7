#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/display/sprite.h"

namespace pendrake {

/// The baked pictures. It holds only where they lie: pixels are decoded when a renderer wants them, straight to the
/// size that it wants, and are the renderer's to keep or drop.
class PictureLibrary {
public:
    explicit PictureLibrary(const std::filesystem::path& bundle);

    /// Throws a DataError when there is no such picture.
    ArtworkPtr get(std::string_view name) const;
    /// Stretched about its origin to that size; the borders of a sliced picture keep theirs.
    ArtworkPtr get(std::string_view name, std::optional<double> width, std::optional<double> height) const;

private:
    struct Entry {
        ArtworkPtr artwork;
        /// Left, top, right, bottom.
        std::array<double, 4> slice{};
    };

    const Entry& entry(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pendrake
