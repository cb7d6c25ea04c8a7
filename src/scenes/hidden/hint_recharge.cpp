/*
 * Shows the wait for the next hint by redrawing a mask over a dark disc as time runs down. The
 * repeating timer set by start ends itself through enable, which also empties the holder.
 */
#include "scenes/hidden/hint_recharge.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"

namespace pendrake {
namespace {

/// Anticlockwise from twelve o'clock.
Polygon sector(double radius, int degrees) {
    Polygon outline{Point{}};
    // Starting from the centre, k = 0 gives the top and k = 90 the left edge. Zero degrees leaves
    // two points and no area.
    for (int k = 0; k <= degrees; ++k) outline.push_back(Point{std::sin(radians(k)), std::cos(radians(k))} * -radius);
    return outline;
}

}  // namespace

HintRecharge::HintRecharge(const UiKit& ui, const Config& config, Clip& button)
    : ui_(ui),
      config_(config),
      overlay_holder_(button.clip("overlay_holder")),
      radius_(button.width() / 2),
      shade_(Clip::create()),
      scope_(ui.scheduler) {
    shade_->add(ui.bundle.make("DarkOverlay"));
}

Point HintRecharge::centre() const { return overlay_holder_.to_stage(); }

void HintRecharge::start() {
    overlay_holder_.remove_children();
    overlay_holder_.add(shade_);
    overlay_holder_.add(ui_.bundle.make("HintOverlay"));
    const Duration length = config_->hidden_recharge_time;
    sweep(length);
    scope_.every(30ms, [this, end = scope_.now() + length] {
        if (scope_.now() < end) return sweep(end - scope_.now());
        enable();
        // Has to follow enable, which would otherwise clear it away.
        overlay_holder_.add(ui_.bundle.make("HintReady"));
    });
}

void HintRecharge::sweep(Duration left) {
    // Half the time left gives 180 degrees. A recharge time of zero never reaches the division,
    // because nothing is left then.
    const double share = left > 0s ? to_seconds(left) / to_seconds(config_->hidden_recharge_time) : 0;
    if (sector_) sector_->remove();
    sector_ = shade_->add(Sprite::shape(WHITE, sector(radius_, static_cast<int>(std::lround(360 * share)))));
    sector_->set_is_mask(true);
}

void HintRecharge::enable() {
    stop();
    overlay_holder_.remove_children();
}

}  // namespace pendrake
