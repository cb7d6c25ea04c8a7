#include "scenes/hidden/hint_recharge.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

/// Anticlockwise from twelve o'clock.
Polygon sector(double radius, int degrees) {
    Polygon outline{Point{}};
    for (int k = 0; k <= degrees; ++k) outline.push_back(Point{std::sin(radians(k)), std::cos(radians(k))} * -radius);
    return outline;
}

}  // namespace

HintRecharge::HintRecharge(GameData& game_data, Clip& button)
    : game_data_(game_data),
      overlay_holder_(button.clip("overlay_holder")),
      radius_(button.width() / 2),
      shade_(Clip::create()),
      scope_(game_data.scheduler) {
    shade_->add(game_data.bundle.make("DarkOverlay"));
}

Point HintRecharge::centre() const { return overlay_holder_.to_stage(); }

void HintRecharge::start() {
    overlay_holder_.remove_children();
    overlay_holder_.add(shade_);
    overlay_holder_.add(game_data_.bundle.make("HintOverlay"));
    const Duration length = game_data_.config->hidden_recharge_time;
    sweep(length);
    scope_.every(30ms, [this, end = scope_.now() + length] {
        if (scope_.now() < end) return sweep(end - scope_.now());
        enable();
        overlay_holder_.add(game_data_.bundle.make("HintReady"));
    });
}

void HintRecharge::sweep(Duration left) {
    const double share = left > 0s ? to_seconds(left) / to_seconds(game_data_.config->hidden_recharge_time) : 0;
    if (sector_) sector_->remove();
    sector_ = shade_->add(Sprite::shape(WHITE, sector(radius_, static_cast<int>(std::lround(360 * share)))));
    sector_->set_is_mask(true);
}

void HintRecharge::enable() {
    stop();
    overlay_holder_.remove_children();
}

}  // namespace pendrake
