#pragma once

#include <span>

#include "engine/color.h"
#include "engine/render/bitmap.h"

namespace pendrake {

/// One step of a frame, in pixels: a bitmap, or without one a filled box.
struct Blit {
    BitmapPtr bitmap;
    Color color;
    /// From the bitmap's pixels to the target's.
    Affine transform;
    /// All that it touches.
    Box box;
    std::uint8_t alpha = 255;
    bool additive = false;
    /// The same for blits that paint the same pixels.
    std::uint64_t key = 0;

    /// Whether each of the bitmap's pixels falls on one of the target's.
    bool aligned() const {
        return transform == Affine::translation(std::round(transform.tx), std::round(transform.ty));
    }
};

/// Memory to paint into: rows of `stride` pixels.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool opaque = false;

    static PixelView of(Bitmap& bitmap) {
        return {bitmap.pixels().data(), bitmap.width(), bitmap.height(), bitmap.width(), bitmap.opaque()};
    }
};

/// Paints on the processor, inside the given boxes only, which must not overlap. A pixel comes out the same whichever
/// box it lies in.
void paint(const PixelView& target, std::span<const Blit> blits, std::span<const Box> boxes);

/// Whether `paint` resamples the blit's bitmap itself, pixel by pixel, because it is turned, mirrored, or scaled in a
/// way that pixman has no exact path for. That is the slow way.
bool resampled_by_hand(const Blit& blit);

/// Fills `to` with the part `from` of `source`, resized smoothly.
void stretch(const Bitmap& source, const Box& from, Bitmap& target, const Box& to);

}  // namespace pendrake
