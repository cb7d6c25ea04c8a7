#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <vector>

#include "engine/display/property.h"
#include "engine/easing.h"
#include "engine/geometry.h"
#include "engine/scheduler.h"

namespace pendrake {

class Node;

/// Moves properties of a node on the frame ticks. `Scope::tween` makes one, and the calls below shape it:
///
///     scope.tween(*star, 250ms).to(end).alpha(0).ease(Ease::cubic_out).then([this] { land(); });
///
/// It sets out from the values that the node has when its delay is over, and then takes its properties over from the
/// node's earlier tweens, which run on with the rest and still call their `then`.
class Tween : public Task {
public:
    Tween(const Scheduler& scheduler, Node& node, Duration duration);

    Tween& set(Property property, double end);
    /// The end is the start plus `change`.
    Tween& change(Property property, double change);

    Tween& x(double end) { return set(Property::x, end); }
    Tween& y(double end) { return set(Property::y, end); }
    Tween& to(Point end) { return x(end.x).y(end.y); }
    Tween& by(Point offset) { return change(Property::x, offset.x).change(Property::y, offset.y); }
    Tween& scale_x(double end) { return set(Property::scale_x, end); }
    Tween& scale_y(double end) { return set(Property::scale_y, end); }
    Tween& scale(double end) { return scale_x(end).scale_y(end); }
    Tween& rotation(double degrees) { return set(Property::rotation, degrees); }
    Tween& alpha(double end) { return set(Property::alpha, end); }
    Tween& shine(double end) { return set(Property::shine, end); }
    /// The opacity of the glow that the node has been given.
    Tween& glow(double end) { return set(Property::glow, end); }
    /// Scales the node to that size.
    Tween& width(double end);
    Tween& height(double end);
    /// Moves along a smooth curve through the points; the last is the end.
    Tween& through(std::vector<Point> points);
    /// Moves along a Bézier curve; the last point is the end, the others are control points.
    Tween& curve(std::vector<Point> points);

    Tween& ease(Ease ease);
    Tween& delay(Duration delay);
    /// Runs this many times more, each time from the start; `FOR_EVER` never stops.
    Tween& repeat(int times);
    /// Every second run goes back instead.
    Tween& yoyo();
    Tween& on_update(std::function<void()> action);
    Tween& then(std::function<void()> action);

    void run() override;

    static constexpr int FOR_EVER = -1;

private:
    void begin(Node& node);
    void apply(Node& node, double share) const;

    const Scheduler& scheduler_;
    std::weak_ptr<Node> node_;
    Duration start_;
    Duration duration_;
    Ease ease_ = DEFAULT_EASE;
    int repeats_ = 0;
    bool yoyo_ = false;
    bool begun_ = false;
    std::bitset<PROPERTY_COUNT> moved_;
    std::bitset<PROPERTY_COUNT> relative_;
    std::array<double, PROPERTY_COUNT> from_{};
    std::array<double, PROPERTY_COUNT> to_{};
    std::vector<Point> path_;
    bool path_is_bezier_ = false;
    std::function<void()> on_update_;
    std::function<void()> then_;
};

}  // namespace pendrake
