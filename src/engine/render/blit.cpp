/*
 * Composites a frame's blits onto target memory through pixman. For each box, paint finds the
 * lowest blit that can still show, then goes through the blits from the bottom up; source_of turns
 * a blit into a source and a mask, while paint_turned handles those that resampled_by_hand picks
 * out. stretch is a separate path that resizes one bitmap into another. The images made by wrap
 * borrow their pixels, so that memory must outlive them.
 */
#include "engine/render/blit.h"

#include <pixman.h>

#include <cstdlib>

#include "engine/render/turned_blit.h"

namespace pendrake {
namespace {

struct Unref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, Unref>;

PixmanImage wrap(const PixelView& view) {
    // Pixman counts the stride in bytes, so 100 pixels become 400. The x8 format makes it ignore
    // the top byte and take each pixel as opaque.
    return PixmanImage(pixman_image_create_bits(view.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, view.width,
                                                view.height, view.pixels, view.stride * 4));
}

/// Pixman's interface has no const, but a source is only read.
PixmanImage wrap(const Bitmap& bitmap, const Box& part) {
    auto* corner = const_cast<std::uint32_t*>(&bitmap.row(part.y)[part.x]);
    return wrap(PixelView{corner, part.w, part.h, bitmap.width(), bitmap.opaque()});
}

PixmanImage solid(std::uint32_t pixel) {
    // Widens 8 bits to 16 so that the ends stay exact: 0xff becomes 0xffff and 0x80 becomes
    // 0x8080.
    const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 0xff) * 0x101); };
    const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    return PixmanImage(pixman_image_create_solid_fill(&color));
}

void set_mapping(pixman_image_t* source, const Affine& to_source) {
    // Pixman's fixed numbers have 16 fraction bits, so 0.5 becomes 32768. The clamp keeps the
    // product within 32 bits.
    const auto fixed = [](double value) {
        return static_cast<pixman_fixed_t>(std::lround(std::clamp(value, -32767.0, 32767.0) * pixman_fixed_1));
    };
    const Affine& m = to_source;
    const pixman_transform_t matrix{
        {{fixed(m.a), fixed(m.c), fixed(m.tx)}, {fixed(m.b), fixed(m.d), fixed(m.ty)}, {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(source, &matrix);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
}

/// The blit's pixels, with the origin at the corner of its box, and the mask that fades them.
std::pair<PixmanImage, PixmanImage> source_of(const Blit& blit) {
    if (!blit.bitmap) return {solid(blit.color.premultiplied(blit.alpha)), nullptr};
    PixmanImage mask = blit.alpha == 255 ? nullptr : solid(std::uint32_t{blit.alpha} << 24);
    if (blit.aligned()) {
        // Where the box lies within the bitmap: with tx 10 and a box at x 12, reading starts at
        // column 2.
        const Box part{blit.box.x - static_cast<int>(blit.transform.tx),
                       blit.box.y - static_cast<int>(blit.transform.ty), blit.box.w, blit.box.h};
        return {wrap(*blit.bitmap, part), std::move(mask)};
    }
    PixmanImage source = wrap(*blit.bitmap, blit.bitmap->box());
    // Pixman asks which source point belongs to a target pixel, hence the inverse, and counts from
    // the box's corner, hence the translation.
    set_mapping(source.get(), blit.transform.inverse() * Affine::translation(blit.box.x, blit.box.y));
    return {std::move(source), std::move(mask)};
}

bool hides(const Blit& blit, const Box& box) {
    // An unaligned bitmap does not count even if opaque, since its box may reach past its edges
    // and let the background through.
    const bool opaque = blit.bitmap ? blit.bitmap->opaque() && blit.aligned() : blit.color.a == 255;
    return opaque && blit.alpha == 255 && !blit.additive && (blit.box & box) == box;
}

/// Whatever lies beneath the last blit that covers the whole box need not be painted.
std::size_t first_seen(std::span<const Blit> blits, const Box& box) {
    for (std::size_t i = blits.size(); i-- > 0;) {
        if (hides(blits[i], box)) return i;
    }
    return 0;
}

}  // namespace

bool resampled_by_hand(const Blit& blit) {
    const Affine& m = blit.transform;
    // Pixman keeps aligned blits and upright ones with a transparent bitmap. An unaligned bitmap
    // that is opaque or additive goes the slow way even when it is merely scaled.
    return blit.bitmap && !blit.aligned() && !(m.upright() && m.a > 0 && !blit.additive && !blit.bitmap->opaque());
}

void paint(const PixelView& target, std::span<const Blit> blits, std::span<const Box> boxes) {
    const PixmanImage canvas = wrap(target);
    std::vector<std::size_t> firsts;
    // If blit 3 is the topmost to cover a box, blits 0 to 2 are skipped there but may still show
    // in other boxes.
    for (const Box& box : boxes) firsts.push_back(first_seen(blits, box));

    for (std::size_t i = 0; i < blits.size(); ++i) {
        const Blit& blit = blits[i];
        PixmanImage source;
        PixmanImage mask;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            const Box part = blit.box & boxes[b];
            if (part.empty() || i < firsts[b]) continue;
            if (resampled_by_hand(blit)) {
                paint_turned(target, blit, part);
                continue;
            }
            if (!source) std::tie(source, mask) = source_of(blit);
            pixman_image_composite32(blit.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(), mask.get(),
                                     canvas.get(), part.x - blit.box.x, part.y - blit.box.y, 0, 0, part.x, part.y,
                                     part.w, part.h);
        }
    }
}

void stretch(const Bitmap& source, const Box& from, Bitmap& target, const Box& to) {
    const Box part = from & source.box();
    if (part.empty() || to.empty()) return;
    const PixmanImage image = wrap(source, part);
    // Source pixels per target pixel: 300 shrunk to 100 gives 3, which takes the averaging filter
    // below.
    const double sx = static_cast<double>(part.w) / to.w;
    const double sy = static_cast<double>(part.h) / to.h;
    if (sx != 1 || sy != 1) set_mapping(image.get(), Affine::scaling(sx, sy));
    // Repeats the border pixels, so that samples past the edge do not fade into transparency.
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);

    // Bilinear sampling skips pixels when it shrinks by more than half.
    if (sx > 2 || sy > 2) {
        int count = 0;
        const std::unique_ptr<pixman_fixed_t, decltype(&std::free)> kernel(
            pixman_filter_create_separable_convolution(&count, pixman_double_to_fixed(std::max(sx, 1.0)),
                                                       pixman_double_to_fixed(std::max(sy, 1.0)), PIXMAN_KERNEL_BOX,
                                                       PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 2, 2),
            std::free);
        // Pixman copies the kernel, which may therefore be freed before the composite below.
        pixman_image_set_filter(image.get(), PIXMAN_FILTER_SEPARABLE_CONVOLUTION, kernel.get(), count);
    }
    pixman_image_composite32(PIXMAN_OP_SRC, image.get(), nullptr, wrap(PixelView::of(target)).get(), 0, 0, 0, 0, to.x,
                             to.y, to.w, to.h);
}

}  // namespace pendrake
