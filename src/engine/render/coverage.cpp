/*
 * Has FreeType rasterise an outline straight into spans, which a callback adds to one byte per
 * pixel of the box.
 */
#include "engine/render/coverage.h"

#include FT_OUTLINE_H

#include <span>
#include <stdexcept>

namespace pendrake {

void Coverage::add(FT_Library library, FT_Outline& outline) {
    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    // FreeType's y points up, so a box with y 10 and h 5 is clipped to -15 up to -10.
    params.clip_box = {box_.x, -(box_.y + box_.h), box_.x + box_.w, -box_.y};
    params.user = this;
    params.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& self = *static_cast<Coverage*>(user);
        // For that box FreeType's row -11 is row 0 and -15 is row 4.
        const std::size_t row = static_cast<std::size_t>(-y - 1 - self.box_.y) * self.box_.w;
        for (const FT_Span& span : std::span(spans, count)) {
            for (int x = span.x - self.box_.x, end = x + span.len; x < end; ++x) {
                // Outlines that share a pixel add up, and the sum stops at 255 instead of
                // wrapping.
                self.values_[row + x] = static_cast<std::uint8_t>(std::min(255, self.values_[row + x] + span.coverage));
            }
        }
    };
    FT_Outline_Render(library, &outline, &params);
}

FreeTypeLibrary open_freetype() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    return {library, FT_Done_FreeType};
}

}  // namespace pendrake
