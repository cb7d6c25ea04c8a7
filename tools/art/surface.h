#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "sheets.h"

namespace pendrake::art {

/// Premultiplied ARGB pixels that Cairo can draw on.
class Surface {
public:
    Surface(int width, int height);

    static Surface render(const Drawing& drawing, double scale);

    int width() const { return cairo_image_surface_get_width(get()); }
    int height() const { return cairo_image_surface_get_height(get()); }
    std::span<std::uint32_t> row(int y) const;
    cairo_surface_t* get() const { return surface_.get(); }

    /// Half the size, each pixel the mean of four.
    Surface halved() const;
    /// As a JPEG file when the path says so, else as a PNG file.
    std::string encode_for(const fs::path& path) const;
    std::string encode_webp(const Box& part, bool lossy) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline Context draw_on(const Surface& surface) { return {cairo_create(surface.get()), cairo_destroy}; }

}  // namespace pendrake::art
