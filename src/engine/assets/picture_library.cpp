/*
 * Loads the index of baked pictures and serves each as an Artwork, at its own size or stretched.
 * The constructor builds the entries at once; get() then returns the shared artwork itself when
 * the size is unchanged, and otherwise wraps each of its strips anew. A JSON fault in the index
 * surfaces as a DataError that names the file.
 */
#include "engine/assets/picture_library.h"

#include <fmt/core.h>

#include "engine/assets/baked_picture.h"
#include "engine/assets/stretched_picture.h"
#include "engine/files.h"
#include "engine/json.h"

namespace pendrake {
namespace {

Rect rect_of(const Json& numbers) { return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)}; }

ArtworkPtr artwork_of(const Json& entry, const std::filesystem::path& folder) {
    // The strips of a picture share this one PictureFile, which gets the whole ink and not a
    // strip's part.
    const auto file = std::make_shared<PictureFile>(folder / entry.at("file").get<std::string>(),
                                                    Box::nearest(rect_of(entry.at("ink"))), entry.at("opaque"));
    Artwork artwork{.box = rect_of(entry.at("box"))};
    Rect ink = rect_of(entry.at("ink"));
    for (const Json& strip : entry.at("strips")) {
        // A strip lists its height, then its offset and two byte sizes. Strips lie below one
        // another: from y 10, heights of 64 and 20 give tops of 10 and 74.
        ink.h = strip.at(0);
        artwork.graphics.push_back(
            std::make_shared<BakedStrip>(file, ink, BakedStrip::Bytes{strip.at(1), strip.at(2), strip.at(3)}));
        ink.y += ink.h;
    }
    return std::make_shared<Artwork>(std::move(artwork));
}

}  // namespace

PictureLibrary::PictureLibrary(const std::filesystem::path& bundle) {
    const std::filesystem::path index_file = bundle / "pictures.json";
    try {
        // items() only refers to the index, so it must be a named variable that outlives the loop.
        const Json index = Json::parse(read_file(index_file));
        for (const auto& [name, entry] : index.items()) {
            entries_[name] = {artwork_of(entry, bundle / "pictures"), entry.value("slice", std::array<double, 4>{})};
        }
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", index_file.string(), error.what()));
    }
}

const PictureLibrary::Entry& PictureLibrary::entry(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw DataError(fmt::format("there is no picture \"{}\"", name));
    return found->second;
}

ArtworkPtr PictureLibrary::get(std::string_view name) const { return entry(name).artwork; }

ArtworkPtr PictureLibrary::get(std::string_view name, std::optional<double> width, std::optional<double> height) const {
    const auto& [artwork, slice] = entry(name);
    const Rect& box = artwork->box;
    // A size that is not given counts as the picture's own.
    if (width.value_or(box.w) == box.w && height.value_or(box.h) == box.h) return artwork;

    // Slices 0 and 2 apply across, 1 and 3 down. Both mappings are laid over the whole box, so one
    // pair serves all the strips.
    const Stretch across(box.x, box.w, slice[0], slice[2], width.value_or(box.w));
    const Stretch down(box.y, box.h, slice[1], slice[3], height.value_or(box.h));
    Artwork stretched{.box = stretch_rect(box, across, down)};
    for (const GraphicPtr& strip : artwork->graphics) {
        stretched.graphics.push_back(std::make_shared<StretchedPicture>(strip, across, down));
    }
    return std::make_shared<Artwork>(std::move(stretched));
}

}  // namespace pendrake
