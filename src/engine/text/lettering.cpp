/*
 * Draws a laid-out text into a bitmap. The public constructor lays the text out and computes a key
 * from the text, style and box; `rasterize` then builds coverage masks for the letters and their
 * widened edge, and blends them row by row. Layout, style and `color_at` work in unscaled points,
 * while masks and bitmap are in pixels, so `scale` is applied on the way from one to the other.
 */
#include "engine/text/lettering.h"

#include "engine/render/coverage.h"
#include "engine/render/hash.h"

namespace pendrake {
namespace {

/// Accents and tails reach this many sizes beyond their line.
constexpr double OVERHANG = 0.25;
/// The shadow of letters that have no outline.
constexpr Color BARE_SHADOW = Color::rgb(0x14062a, 0.6);

// A style without `color2` hashes like one whose `color2` equals `color`, as both look the same. A
// new style field that changes the picture must be added here, or different pictures would share a
// key.
std::uint64_t key_of(std::string_view text, const TextStyle& s, const Rect& box) {
    return Hash::of(text, box, s.font->key(), s.size, s.color, s.color2.value_or(s.color), s.outline, s.outline_width,
                    s.shadow, s.align, s.valign, s.leading, s.wrap);
}

}  // namespace

Lettering::Lettering(std::string_view text, const TextStyle& style, const Rect& box)
    : Lettering(key_of(text, style, box), lay_out(text, style, box), style) {}

// The base is initialised first, so it reads `layout` before the move empties it. At size 20 with
// outline 2 and shadow 3, the margin is 5 + 2 + 3 + 1 = 11.
Lettering::Lettering(std::uint64_t key, TextLayout&& layout, const TextStyle& style)
    : Graphic(key, layout.extent.grown(layout.size * OVERHANG + style.outline_width + style.shadow + 1)),
      layout_(std::move(layout)),
      style_(style) {}

Coverage Lettering::cover(const Box& box, double scale, double spread) const {
    Coverage coverage(box);
    for (const TextLayout::Line& line : layout_.lines) {
        // A baseline on a pixel border keeps the feet of the letters crisp.
        const Point start{line.start.x * scale, std::round(line.start.y * scale)};
        for (const Glyph& glyph : line.glyphs) {
            style_.font->cover(coverage, glyph.id, start + glyph.shift * scale, layout_.size * scale, spread);
        }
    }
    return coverage;
}

Color Lettering::color_at(double y) const {
    if (!style_.color2) return style_.color;
    // Picks the line whose capitals have their middle nearest to `y`, so each line gets its own
    // gradient. There is at least one line, even for an empty text.
    const auto line = std::ranges::min_element(layout_.lines, {}, [&](const TextLayout::Line& candidate) {
        return std::abs(candidate.start.y - layout_.cap_height / 2 - y);
    });
    // With the baseline at 50 and capitals 14 high, y = 43 gives a half; from 36 upward the share
    // stays 1.
    return mix(*style_.color2, style_.color, std::clamp((line->start.y - y) / layout_.cap_height, 0.0, 1.0));
}

Raster Lettering::rasterize(double scale, Rasterizer&) const {
    const Box box = Box::covering(Affine::scaling(scale, scale)(ink()));
    // The outline and the shadow shrink with the letters.
    const double trim = scale * layout_.size / std::max(style_.size, 1.0);
    const bool outlined = style_.outline.a > 0 && style_.outline_width > 0;
    const Coverage letters = cover(box, scale, 0);
    // The shadow is cast from this mask, so it is as wide as the outline, or as the bare letters
    // when there is none.
    const Coverage edge = outlined ? cover(box, scale, style_.outline_width * trim) : letters;
    const int drop = static_cast<int>(std::lround(style_.shadow * trim));
    const Color edge_color = style_.outline.a > 0 ? style_.outline : BARE_SHADOW;

    const auto bitmap = std::make_shared<Bitmap>(box.w, box.h);
    for (int y = 0; y < box.h; ++y) {
        const Color color = color_at((box.y + y + 0.5) / scale);
        const auto row = bitmap->row(y);
        for (int x = 0; x < box.w; ++x) {
            // Outline and shadow share a colour, so the stronger one counts; adding them would
            // darken the overlap.
            const int beneath = std::max(outlined ? edge.at(x, y) : 0, drop > 0 ? edge.at(x, y - drop) : 0);
            if (beneath == 0 && letters.at(x, y) == 0) continue;
            const std::uint32_t face = color.premultiplied(letters.at(x, y));
            // Puts the premultiplied letter over what lies beneath: a letter alpha of 102 leaves
            // 153 of 255 for the edge colour, so the sum cannot overflow a channel.
            row[x] = face + edge_color.premultiplied(Color::times(beneath, 255 - (face >> 24)));
        }
    }
    return {bitmap, box.x, box.y};
}

}  // namespace pendrake
