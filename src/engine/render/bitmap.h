/*
 * Stores an image as one vector of 32-bit pixels, row after row without padding, so the width is
 * also the stride. BitmapPtr shares a finished bitmap for reading only.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace pendrake {

/// Premultiplied ARGB pixels, transparent at first.
class Bitmap {
public:
    // Sizes below 1 become 1, so a request for 0 by 5 gives 1 by 5. The pixel count uses the
    // clamped members, which must stay declared before pixels_.
    Bitmap(int width, int height, bool opaque = false)
        : width_(std::max(width, 1)),
          height_(std::max(height, 1)),
          opaque_(opaque),
          pixels_(static_cast<std::size_t>(width_) * height_) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Box box() const { return {0, 0, width_, height_}; }
    /// A promise that every pixel is opaque, which makes it quicker to draw.
    bool opaque() const { return opaque_; }

    std::span<std::uint32_t> pixels() { return pixels_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    // Nothing checks y, which must lie in 0 to height - 1.
    std::span<std::uint32_t> row(int y) { return pixels().subspan(static_cast<std::size_t>(y) * width_, width_); }
    std::span<const std::uint32_t> row(int y) const {
        return pixels().subspan(static_cast<std::size_t>(y) * width_, width_);
    }

private:
    int width_;
    int height_;
    bool opaque_;
    std::vector<std::uint32_t> pixels_;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace pendrake
