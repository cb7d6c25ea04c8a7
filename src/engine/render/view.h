#pragma once

#include "engine/render/blit.h"
#include "engine/render/rasterizer.h"

namespace pendrake {

class Node;

inline constexpr Rect STAGE_RECT{0, 0, 1024, 768};
/// The scenery reaches this far, which fills a 16:9 screen.
inline constexpr Rect SCENERY_RECT{-172, 0, 1368, 768};

/// How the stage's plane lies on a target of some size in pixels.
class View {
public:
    /// Shows `source` whole, centred and as large as fits. Any scenery beside it is seen too; beyond that are bars.
    View(int width, int height, const Rect& source = STAGE_RECT);

    const Box& target() const { return target_; }
    Point to_stage(Point pixel) const { return transform_.inverse()(pixel); }

    /// Everything to paint for one frame, the bars included.
    std::vector<Blit> frame(const Node& root, Rasterizer& rasterizer) const;
    /// A still picture, as it looks once nothing moves.
    Bitmap photograph(const Node& root, Rasterizer& rasterizer) const;

private:
    Box target_;
    Affine transform_;
};

}  // namespace pendrake
