/*
 * Fits a source rectangle to a pixel target with one transform, from which the drawing, the crop
 * and the rasterizer's view scale of each frame all follow.
 */
#include "engine/render/view.h"

#include "engine/display/node.h"
#include "engine/render/hash.h"

namespace pendrake {
namespace {

constexpr Color BARS = Color::rgb(0x14062a);

}  // namespace

View::View(int width, int height, const Rect& source) : target_{0, 0, std::max(width, 1), std::max(height, 1)} {
    // For the stage on a target of 1280 by 720 the scale is 0.9375 and the origin 160, 0; the
    // scenery then runs from -1.25 to 1281.25 and leaves no bars.
    const double scale = std::min(target_.w / source.w, target_.h / source.h);
    const Point origin = target_.rect().centre() - source.centre() * scale;
    transform_ = Affine::translation(std::round(origin.x), std::round(origin.y)) * Affine::scaling(scale, scale);
}

std::vector<Blit> View::frame(const Node& root, Rasterizer& rasterizer) const {
    DrawList list;
    root.draw(list, {.transform = transform_, .crop = transform_(SCENERY_RECT) & target_.rect()});
    std::vector<Blit> blits = rasterizer.frame(list, transform_.a);
    blits.insert(blits.begin(), Blit{.color = BARS, .box = target_, .key = Hash::of(target_)});
    return blits;
}

// Counts as two frames for the rasterizer, so fleeting pictures that this tree does not use are
// dropped from its cache.
Bitmap View::photograph(const Node& root, Rasterizer& rasterizer) const {
    // Only what has kept its scale for two frames is rasterised exactly.
    frame(root, rasterizer);
    Bitmap picture(target_.w, target_.h, true);
    paint(PixelView::of(picture), frame(root, rasterizer), {&target_, 1});
    for (std::uint32_t& pixel : picture.pixels()) pixel |= 0xff000000;
    return picture;
}

}  // namespace pendrake
