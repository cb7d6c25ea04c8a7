#pragma once

#include <array>

#include "engine/render/graphic.h"

namespace pendrake {

/// Gives one axis of a box another length, about the origin. The two borders keep their size as long as they fit.
class Stretch {
public:
    Stretch(double start, double length, double first_border, double last_border, double new_length);

    double operator()(double position) const;
    double undo(double position) const;
    /// `low`, the borders' inner edges, and `high`: between two neighbours the stretch is even.
    std::array<double, 4> cuts(double low, double high) const;
    /// How much the borders are scaled or, without borders, everything.
    double edge_scale() const { return edge_scale_; }

private:
    /// The part between the borders, before and after.
    std::array<double, 2> from_;
    std::array<double, 2> to_;
    double edge_scale_;
};

Rect stretch_rect(const Rect& rect, const Stretch& across, const Stretch& down);

class StretchedPicture : public Graphic {
public:
    StretchedPicture(GraphicPtr source, const Stretch& across, const Stretch& down);

    Raster rasterize(double scale, Rasterizer& rasterizer) const override;
    bool hit(Point point) const override { return source_->hit({across_.undo(point.x), down_.undo(point.y)}); }
    bool fleeting() const override { return false; }

private:
    GraphicPtr source_;
    Stretch across_;
    Stretch down_;
};

}  // namespace pendrake
