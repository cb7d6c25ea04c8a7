#include "support/legibility.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/display/clip.h"
#include "engine/render/view.h"

namespace pendrake {
namespace {

/// Ordinary type needs more contrast than large type, or type that an outline holds together.
constexpr double BODY_CONTRAST = 4.5;
constexpr double DISPLAY_CONTRAST = 3;
constexpr double DISPLAY_SIZE = 24;
/// An outline this thick for the size of the type, and at least so many pixels, draws a ground of its own.
constexpr double OUTLINE_SHARE = 0.07;
constexpr double THINNEST_OUTLINE = 1.5;
/// A tenth of the ground may be poorer than the ratio, for a spark or an edge of the ground's picture.
constexpr double SPARED_SHARE = 0.1;

double seen_alpha(const Node& node) {
    const double own = std::clamp(node.alpha(), 0.0, 1.0);
    return node.parent() ? own * seen_alpha(*node.parent()) : own;
}

Color opaque(Color color) { return {color.r, color.g, color.b, 255}; }

/// What the eye gets of a colour laid over the ground.
Color over(Color color, Color ground, double alpha) {
    const double cover = alpha * color.a / 255.0;
    return cover >= 1 ? color : mix(ground, opaque(color), cover);
}

Color pixel_color(std::uint32_t pixel) { return Color::rgb(pixel & 0xffffff); }

std::string hex(Color color) { return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

struct Inks {
    std::vector<Color> letters;
    std::optional<Color> outline;
    double alpha = 1;

    /// The ratio on one pixel of the ground, and whether the outline gives it.
    std::pair<double, bool> ratio_on(Color ground) const {
        double by_letters = 21;
        double by_outline = outline ? contrast_ratio(over(*outline, ground, alpha), ground) : 0;
        for (const Color letter : letters) {
            const Color seen = over(letter, ground, alpha);
            by_letters = std::min(by_letters, contrast_ratio(seen, ground));
            // The letters must still stand out from the outline that stands out for them.
            if (outline) by_outline = std::min(by_outline, contrast_ratio(seen, over(*outline, ground, alpha)));
        }
        return {std::max(by_letters, by_outline), by_outline > by_letters};
    }
};

Inks inks_of(const TextField& field, double scale) {
    const TextStyle& style = field.style();
    Inks inks{.letters = {style.color}, .alpha = seen_alpha(field)};
    if (style.color2) inks.letters.push_back(*style.color2);
    const double width = style.outline_width;
    if (style.outline.a == 255 && width >= OUTLINE_SHARE * field.fitted_size() && width * scale >= THINNEST_OUTLINE)
        inks.outline = style.outline;
    return inks;
}

/// Where a text and its outline may draw, on the stage.
Rect reach_of(const TextField& field, const Inks& inks) {
    const double reach = inks.outline ? field.style().outline_width + field.style().shadow : 0;
    return field.world_transform()(field.text_bounds().grown(reach)) & STAGE_RECT;
}

Inks inks_of(const TextField& field) {
    return inks_of(field, std::sqrt(std::abs(field.world_transform().determinant())));
}

}  // namespace

Grounds::Grounds(Clip& stage_root, const std::vector<const TextField*>& texts) : picture_(1, 1) {
    Rect seen;
    for (const TextField* text : texts) seen = seen | reach_of(*text, inks_of(*text));
    area_ = Box::covering(seen);
    if (area_.empty()) return;

    // The pictures are decoded once for all the screens that one test looks at.
    static Rasterizer rasterizer;
    std::vector<Node*> hidden;
    for (Node* node : nodes_in_view(stage_root)) {
        if (dynamic_cast<TextField*>(node)) hidden.push_back(node);
    }
    for (Node* text : hidden) text->set_visible(false);
    picture_ = View(area_.w, area_.h, area_.rect()).photograph(stage_root, rasterizer);
    for (Node* text : hidden) text->set_visible(true);
}

Contrast Grounds::of(const TextField& field) const {
    const double scale = std::sqrt(std::abs(field.world_transform().determinant()));
    const Inks inks = inks_of(field, scale);
    const bool large = inks.outline || field.fitted_size() * scale >= DISPLAY_SIZE;
    Contrast contrast{.needed = large ? DISPLAY_CONTRAST : BODY_CONTRAST};
    const Box area = Box::covering(reach_of(field, inks) & area_.rect());
    if (inks.alpha <= 0 || area.empty()) return contrast;

    std::vector<Contrast> samples;
    samples.reserve(static_cast<std::size_t>(area.w) * area.h);
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (const std::uint32_t pixel : picture_.row(y - area_.y).subspan(area.x - area_.x, area.w)) {
            const Color ground = pixel_color(pixel);
            const auto [ratio, by_outline] = inks.ratio_on(ground);
            samples.push_back({.ratio = ratio, .needed = contrast.needed, .ground = ground, .by_outline = by_outline});
        }
    }
    const auto poorest = samples.begin() + static_cast<std::ptrdiff_t>(SPARED_SHARE * (samples.size() - 1));
    std::ranges::nth_element(samples, poorest, {}, &Contrast::ratio);
    return *poorest;
}

void expect_legible(const TextField& field, const Grounds& grounds) {
    expect_legible(field);
    if (field.text().empty()) return;
    const Contrast contrast = grounds.of(field);
    const TextStyle& style = field.style();
    EXPECT_GE(contrast.ratio, contrast.needed) << fmt::format(
        "{} \"{}\" stands out {:.2f}:1 from its ground {}, where {}:1 is needed; its letters are {}{}, its outline "
        "{}{}",
        field.name(), field.text(), contrast.ratio, hex(contrast.ground), contrast.needed, hex(style.color),
        style.color2 ? " to " + hex(*style.color2) : "", style.outline.a ? hex(style.outline) : "none",
        contrast.by_outline ? ", which gives the ratio" : "");
}

void expect_legible_texts(Clip& stage_root, const Clip& part) {
    const std::vector<const TextField*> texts = texts_in_view(part);
    const Grounds grounds(stage_root, texts);
    for (const TextField* field : texts) expect_legible(*field, grounds);
}

}  // namespace pendrake
