/*
 * Moves a node's properties from their current values to set ends as the program clock runs. The
 * shaping calls just record what is wanted; the first `run` after the delay calls `begin`, which
 * reads the start values and takes properties over from running tweens. Each `run` then turns the
 * elapsed time into an eased share, which `apply` writes to the node.
 */
#include "engine/tween.h"

#include "engine/display/node.h"
#include "engine/path.h"

namespace pendrake {
namespace {

/// Ticks fall on whole microseconds, so without this a tween of exactly twelve frames could take thirteen.
constexpr Duration ROUNDING = 1us;

constexpr std::size_t index(Property property) { return static_cast<std::size_t>(property); }

}  // namespace

// The delay and duration count from this moment. The least duration of 1us keeps `run` from
// dividing by zero.
Tween::Tween(const Scheduler& scheduler, Node& node, Duration duration)
    : scheduler_(scheduler),
      node_(node.weak_from_this()),
      start_(scheduler.now()),
      duration_(std::max(duration, 1us)) {}

Tween& Tween::set(Property property, double end) {
    moved_.set(index(property));
    to_[index(property)] = end;
    return *this;
}

// `to_` holds the difference until `begin` adds the start value to it.
Tween& Tween::change(Property property, double change) {
    relative_.set(index(property));
    return set(property, change);
}

Tween& Tween::width(double end) {
    // Measured at the time of this call, so the node must still be alive. A natural width of 80
    // and an end of 120 give a scale of 1.5; empty bounds leave the tween unchanged, as there is
    // nothing to divide by.
    const Rect natural = node_.lock()->local_bounds();
    return natural.empty() ? *this : scale_x(end / natural.w);
}

Tween& Tween::height(double end) {
    const Rect natural = node_.lock()->local_bounds();
    return natural.empty() ? *this : scale_y(end / natural.h);
}

// Needs at least one point. The last also becomes the end of x and y, so that `begin` and `apply`
// treat them like other moved properties.
Tween& Tween::through(std::vector<Point> points) {
    path_ = std::move(points);
    return to(path_.back());
}

Tween& Tween::curve(std::vector<Point> points) {
    path_is_bezier_ = true;
    return through(std::move(points));
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(Duration delay) {
    start_ += delay;
    return *this;
}

Tween& Tween::repeat(int times) {
    repeats_ = times;
    return *this;
}

Tween& Tween::yoyo() {
    yoyo_ = true;
    return *this;
}

Tween& Tween::on_update(std::function<void()> action) {
    on_update_ = std::move(action);
    return *this;
}

Tween& Tween::then(std::function<void()> action) {
    then_ = std::move(action);
    return *this;
}

void Tween::run() {
    const NodePtr node = node_.lock();
    if (!node) return cancel();
    const Duration elapsed = scheduler_.now() - start_;
    if (elapsed < 0us) return;
    if (!begun_) begin(*node);

    // FOR_EVER needs its own test: as -1 it would make the total length 0 and end the tween at
    // once.
    const bool ended = repeats_ != FOR_EVER && elapsed + ROUNDING >= duration_ * (repeats_ + 1);
    // With a duration of 100ms, 250ms is lap 2 at time 0.5. At the end the lap is the last one, so
    // a yoyo with one repeat finishes at share 0, back where it began.
    const auto lap = ended ? repeats_ : elapsed / duration_;
    const double time = ended ? 1 : to_seconds(elapsed % duration_) / to_seconds(duration_);
    apply(*node, eased(ease_, yoyo_ && lap % 2 == 1 ? 1 - time : time));

    if (on_update_) on_update_();
    // `on_update_` may have cancelled the tween, and then `then_` must not run.
    if (!ended || !live()) return;
    cancel();
    if (then_) then_();
}

void Tween::begin(Node& node) {
    for (const auto& weak : node.tweens()) {
        // `begun_` is still false here, so this tween does not strip itself. Tweens still in their
        // delay keep their properties and take them over when they begin.
        if (const auto other = weak.lock(); other && other->begun_) other->moved_ &= ~moved_;
    }
    begun_ = true;
    for (std::size_t i = 0; i < PROPERTY_COUNT; ++i) {
        from_[i] = node.get(static_cast<Property>(i));
        if (relative_[i]) to_[i] += from_[i];
    }
    // The path starts where the node stands now, not where it stood when the tween was made.
    if (!path_.empty()) path_.insert(path_.begin(), node.position());
}

void Tween::apply(Node& node, double share) const {
    for (std::size_t i = 0; i < PROPERTY_COUNT; ++i) {
        if (moved_[i]) node.set(static_cast<Property>(i), std::lerp(from_[i], to_[i], share));
    }
    // The path overrides the straight line set above, until a later tween takes x. At share 1 the
    // straight line has already reached the last point exactly.
    if (!path_.empty() && moved_[index(Property::x)] && share != 1) {
        node.set_position(path_is_bezier_ ? along_bezier(path_, share) : along_points(path_, share));
    }
}

}  // namespace pendrake
