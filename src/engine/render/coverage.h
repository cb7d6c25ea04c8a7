#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace pendrake {

/// How much of each pixel of a box some outlines cover. FreeType does the anti-aliasing, for shapes as for letters.
class Coverage {
public:
    explicit Coverage(const Box& box) : box_(box), values_(static_cast<std::size_t>(box.w) * box.h) {}

    /// Adds an outline given in 64ths of a pixel, with y pointing up as FreeType has it.
    void add(FT_Library library, FT_Outline& outline);

    /// From 0 to 255, counted from the box's corner; 0 outside the box.
    std::uint8_t at(int x, int y) const {
        return x >= 0 && x < box_.w && y >= 0 && y < box_.h ? values_[static_cast<std::size_t>(y) * box_.w + x] : 0;
    }

private:
    Box box_;
    std::vector<std::uint8_t> values_;
};

using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

FreeTypeLibrary open_freetype();

}  // namespace pendrake
