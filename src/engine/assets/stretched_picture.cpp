/*
 * Resizes a graphic in nine patches so that its borders keep their proportions. Each axis has its
 * own `Stretch`, a mapping in three straight pieces: the borders share one scale and the middle
 * takes up the rest. `rasterize` draws the source once, then stretches each patch into its place
 * in the new bitmap, while `hit` runs the mapping backwards.
 */
#include "engine/assets/stretched_picture.h"

#include "engine/render/blit.h"
#include "engine/render/hash.h"

namespace pendrake {
namespace {

// The border scale also carries on outside the box. Both border tests come before the division, so
// a middle of no width never reaches it.
double remap(double position, const std::array<double, 2>& from, const std::array<double, 2>& to, double edge_scale) {
    if (position <= from[0]) return to[0] + (position - from[0]) * edge_scale;
    if (position >= from[1]) return to[1] + (position - from[1]) * edge_scale;
    return std::lerp(to[0], to[1], (position - from[0]) / (from[1] - from[0]));
}

}  // namespace

// Start -10, length 100, borders of 20 and new length 200 map the middle from 10..70 to 0..160,
// the borders unscaled. With new length 20 the borders halve to 10 each and the middle shrinks to
// nothing at 8. `length` is a divisor and must not be 0.
Stretch::Stretch(double start, double length, double first_border, double last_border, double new_length)
    : from_{start + first_border, start + length - last_border} {
    const double borders = first_border + last_border;
    edge_scale_ = borders > 0 ? std::min(1.0, new_length / borders) : new_length / length;
    const double new_start = start * new_length / length;
    to_ = {new_start + first_border * edge_scale_, new_start + new_length - last_border * edge_scale_};
}

double Stretch::operator()(double position) const { return remap(position, from_, to_, edge_scale_); }

double Stretch::undo(double position) const { return remap(position, to_, from_, 1 / edge_scale_); }

// Clamped, so that ink which does not reach a border gives an empty patch there, not one outside
// the ink.
std::array<double, 4> Stretch::cuts(double low, double high) const {
    return {low, std::clamp(from_[0], low, high), std::clamp(from_[1], low, high), high};
}

Rect stretch_rect(const Rect& rect, const Stretch& across, const Stretch& down) {
    return Rect::between(across(rect.x), down(rect.y), across(rect.right()), down(rect.bottom()));
}

// The base is initialised before the members, so `source` is still whole when its key and ink are
// read.
StretchedPicture::StretchedPicture(GraphicPtr source, const Stretch& across, const Stretch& down)
    : Graphic(Hash::of(source->key(), stretch_rect(source->ink(), across, down)),
              stretch_rect(source->ink(), across, down)),
      source_(std::move(source)),
      across_(across),
      down_(down) {}

Raster StretchedPicture::rasterize(double scale, Rasterizer& rasterizer) const {
    // The source is drawn as finely as the borders need, within a limit: at scale 1, edge scales
    // of 5 and 1 give 2, and edge scales of 0.5 give 0.5.
    const double source_scale =
        std::min(scale * std::max(across_.edge_scale(), down_.edge_scale()), std::max(scale, 2.0));
    const Raster source = source_->rasterize(source_scale, rasterizer);
    const auto pixels = [](const Rect& rect, double factor, int x, int y) {
        const Box box = Box::nearest(Affine::scaling(factor, factor)(rect));
        return Box{box.x - x, box.y - y, box.w, box.h};
    };

    const Box box = pixels(ink(), scale, 0, 0);
    const auto bitmap = std::make_shared<Bitmap>(box.w, box.h, source.bitmap->opaque());
    const auto xs = across_.cuts(source_->ink().x, source_->ink().right());
    const auto ys = down_.cuts(source_->ink().y, source_->ink().bottom());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect patch = Rect::between(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            Box from = pixels(patch, source_scale, source.x, source.y);
            // However thin the middle has become, it still has to fill its share.
            from = {from.x, from.y, std::max(from.w, 1), std::max(from.h, 1)};
            stretch(*source.bitmap, from, *bitmap, pixels(stretch_rect(patch, across_, down_), scale, box.x, box.y));
        }
    }
    return {bitmap, box.x, box.y};
}

}  // namespace pendrake
