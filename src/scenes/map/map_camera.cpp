#include "scenes/map/map_camera.h"

#include <numeric>
#include <utility>

#include "config/config.h"
#include "engine/display/stage.h"

namespace pendrake {
namespace {

constexpr double DRAG_THRESHOLD = 10;
constexpr std::size_t SPEED_SAMPLES = 3;
constexpr double LEAST_GLIDE_SPEED = 0.25;
constexpr double GLIDE_STEP_PER_SPEED = 10;
constexpr double GLIDE_DECAY = 0.95;
constexpr Duration GLIDE_PERIOD = 30ms;

}  // namespace

MapCamera::MapCamera(Scheduler& scheduler, Stage& stage, const Config& config, Node& map)
    : stage_(stage),
      map_(map),
      stage_height_(config->dim.H),
      bottom_y_(map.y()),
      top_y_(std::max(bottom_y_, std::trunc(map.height() - stage_height_))),
      pointer_scope_(scheduler),
      scope_(scheduler) {}

bool MapCamera::dragged() const { return drag_.delta_move > DRAG_THRESHOLD; }

void MapCamera::add_listeners() {
    if (std::exchange(listening_, true)) return;
    // A press reaches the clips around what it lands on. Heard on the scene that holds the map, it starts a drag on
    // the map and on the scene's own buttons, but not on a dialog or a story above them, where the drag is theirs.
    Node& ground = map_.parent() ? *map_.parent() : map_;
    pointer_scope_.listen(ground, POINTER_DOWN, [this](const PointerEvent& event) { press(event.pt); });
    pointer_scope_.listen(stage_, POINTER_MOVE, [this](const PointerEvent& event) { move(event.pt); });
    pointer_scope_.listen(stage_, POINTER_UP, [this] { release(); });
    pointer_scope_.listen(stage_, POINTER_CANCEL, [this] { drag_ = {}; });
}

void MapCamera::remove_listeners() {
    listening_ = false;
    pointer_scope_.cancel();
    glide_.cancel();
    drag_ = {};
}

void MapCamera::press(Point pt) {
    drag_ = {.down = true, .prev_time = scope_.now(), .pt = pt};
    glide_.cancel();
}

void MapCamera::move(Point pt) {
    if (!drag_.down) return;
    const double dy = pt.y - std::exchange(drag_.pt, pt).y;
    drag_.delta_move += std::abs(dy);
    if (!dragged()) return;

    // On a large screen the pointer moves by fractions of a point. Cutting each step short would leave the map behind.
    move_by(std::trunc(pt.y) - std::trunc(pt.y - dy));
    const std::chrono::duration<double, std::milli> elapsed =
        scope_.now() - std::exchange(drag_.prev_time, scope_.now());
    if (elapsed <= 0ms) return;
    drag_.speed.push_front(dy / elapsed.count());
    if (drag_.speed.size() > SPEED_SAMPLES) drag_.speed.pop_back();
}

void MapCamera::release() {
    if (!std::exchange(drag_.down, false) || drag_.speed.empty()) return;
    const double mean = std::reduce(drag_.speed.begin(), drag_.speed.end()) / static_cast<double>(drag_.speed.size());
    if (std::abs(mean) > LEAST_GLIDE_SPEED) glide(static_cast<int>(mean * GLIDE_STEP_PER_SPEED));
}

void MapCamera::glide(int step) {
    glide_.cancel();
    glide_ = scope_.after(GLIDE_PERIOD, [this, step] {
        if (std::abs(step) > 1 && move_by(step)) glide(static_cast<int>(step * GLIDE_DECAY));
    });
}

bool MapCamera::move_by(double distance) {
    const double wanted = map_.y() + distance;
    update_position(std::clamp(wanted, bottom_y_, top_y_));
    return wanted > bottom_y_ && wanted < top_y_;
}

/// The map rests on whole points only, where its painting is sharp and quickest to draw.
void MapCamera::update_position(double offset) {
    map_.set_y(std::round(offset));
    send(MAP_MOVED);
}

void MapCamera::tween_position(double offset, Scope::Action on_complete, Duration duration) {
    glide_.cancel();
    scope_.tween(map_, duration)
        .y(offset)
        .on_update([this] { update_position(map_.y()); })
        .then(std::move(on_complete));
}

double MapCamera::offset_for(Point on_map) const { return std::clamp(stage_height_ / 2 - on_map.y, bottom_y_, top_y_); }

}  // namespace pendrake
