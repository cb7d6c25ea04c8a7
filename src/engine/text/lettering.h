#pragma once

#include "engine/render/graphic.h"
#include "engine/text/text_layout.h"

namespace pendrake {

/// A text, laid out and ready to be drawn with its outline, shadow and gradient.
class Lettering : public Graphic {
public:
    Lettering(std::string_view text, const TextStyle& style, const Rect& box);

    const TextLayout& layout() const { return layout_; }
    Raster rasterize(double scale, Rasterizer& rasterizer) const override;

private:
    Lettering(std::uint64_t key, TextLayout&& layout, const TextStyle& style);

    Coverage cover(const Box& box, double scale, double spread) const;
    Color color_at(double y) const;

    TextLayout layout_;
    TextStyle style_;
};

}  // namespace pendrake
