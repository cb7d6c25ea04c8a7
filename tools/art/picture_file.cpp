/*
 * Bakes one drawing into the bytes and the index entry that the bundle holds. The drawing is
 * rendered once at two pixels a unit and halved for the plain size, and the box of its ink then
 * decides the hit mask, the compression and the strips.
 */
#include "picture_file.h"

#include "engine/files.h"
#include "surface.h"

namespace pendrake::art {
namespace {

/// Fainter pixels, such as those of a glow or a shadow, let the pointer through.
constexpr std::uint32_t SOLID_ALPHA = 0x60;
/// Paintings are too large to keep losslessly; sprites have edges too crisp not to.
constexpr int LOSSY_AREA = 400 * 400;

// Joins the spans of nonzero pixels row by row. With pixels 3 to 6 inked, first is 3 and last is
// 7, one past the ink, so the width is 4. In a blank row first is the end and last the start,
// which adds nothing.
Box inked_part(const Surface& surface) {
    Rect ink;
    for (int y = 0; y < surface.height(); ++y) {
        const auto row = surface.row(y);
        const auto first = std::ranges::find_if(row, std::identity{});
        const auto last = std::find_if(row.rbegin(), row.rend(), std::identity{}).base();
        if (first < last) ink = ink | Box{int(first - row.begin()), y, int(last - first), 1}.rect();
    }
    return Box::nearest(ink);
}

/// Shapes that touch leave a seam of slightly lower alpha, which must not cost a painting its fast path.
bool opaque(const Surface& surface, const Box& part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto row = surface.row(y).subspan(part.x, part.w);
        if (std::ranges::any_of(row, [](std::uint32_t pixel) { return pixel >> 24 < 0xf8; })) return false;
    }
    return true;
}

std::string hit_mask(const Surface& surface, const Box& part) {
    // Rows follow one another without padding, lowest bit first. A part of 10 by 3 needs 30 bits,
    // so 4 bytes, and column 2 of row 1 is bit 12: byte 1, bit 4.
    std::string bits((part.w * part.h + 7) / 8, '\0');
    int bit = 0;
    for (int y = part.y; y < part.y + part.h; ++y) {
        for (const std::uint32_t pixel : surface.row(y).subspan(part.x, part.w)) {
            if (pixel >> 24 >= SOLID_ALPHA) bits[bit / 8] = static_cast<char>(bits[bit / 8] | 1 << bit % 8);
            ++bit;
        }
    }
    return bits;
}

}  // namespace

BakedFile bake_picture(const Drawing& drawing) {
    const Surface fine = Surface::render(drawing, 2);
    const Surface plain = fine.halved();
    if (!drawing.file.empty()) return {Json::object(), plain.encode_for(drawing.file)};

    const Box ink = inked_part(plain);
    if (ink.empty()) throw DataError(drawing.name + " shows nothing inside its box");
    const bool solid = opaque(plain, ink);
    const bool lossy = solid && ink.w * ink.h >= LOSSY_AREA;

    BakedFile file{{{"box", {drawing.box.x, drawing.box.y, drawing.box.w, drawing.box.h}},
                    {"ink", {drawing.area.x + ink.x, drawing.area.y + ink.y, ink.w, ink.h}},
                    {"opaque", solid}},
                   solid ? "" : hit_mask(plain, ink)};
    if (!drawing.slice.empty()) file.entry["slice"] = drawing.slice;

    // Ink 250 high with a strip height of 100 gives strips of 100, 100 and 50.
    const int step = drawing.strip_height > 0 ? drawing.strip_height : ink.h;
    for (int top = 0; top < ink.h; top += step) {
        const Box strip{ink.x, ink.y + top, ink.w, std::min(step, ink.h - top)};
        const std::string small = plain.encode_webp(strip, lossy);
        const std::string large = fine.encode_webp({2 * strip.x, 2 * strip.y, 2 * strip.w, 2 * strip.h}, lossy);
        // The offset must be taken before the strip's own bytes are added; the first one equals
        // the length of the hit mask.
        file.entry["strips"].push_back({strip.h, file.bytes.size(), small.size(), large.size()});
        file.bytes += small + large;
    }
    return file;
}

}  // namespace pendrake::art
