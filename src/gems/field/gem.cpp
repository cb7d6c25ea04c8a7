/*
 * Moves one gem and reports to the rest of the board through events. A movement first calls
 * `start_moving`, which ends selection, shake and bounce, and usually finishes in `settle`, which
 * marks the gem as resting and then offers it for matching. A fall is prepared by adding points to
 * its way and starts with `fall`, which advances it frame by frame until `land`. Tweens, timers
 * and listeners here run on the gem's own scope, except the afterimage's, which must survive it.
 * The clips come from a pool, so `destroy` resets them before handing them back.
 */
#include "gems/field/gem.h"

#include <array>

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/random.h"
#include "gems/config.h"
#include "gems/field/board.h"
#include "gems/field/signals.h"
#include "gems/rules/fall_path.h"
#include "shell/services/clip_pool.h"
#include "shell/services/clip_tools.h"
#include "shell/services/game_events.h"

namespace pendrake {
namespace {

using Timing = gems::Config;

constexpr Duration TICK = 10ms;
constexpr std::array BOUNCE_DEPTHS{1, 2, 3, 2, 1, 0, -1, -2, -1, 0, 1, 0};
constexpr double SQUASH_PER_POINT = 0.03;
constexpr std::array SHAKE_ANGLES{4, 3, 2, 1, 0, -1, -2, -3, -4, -3, -2, -1, 0, 1, 2, 3};
constexpr int DEFAULT_MARK_FREQUENCY = 2;
constexpr int MARKED_FRAME = 1;
constexpr int UNMARKED_FRAME = 2;

bool draw_mark(const Board& board, const GemInfo& info) {
    if (info.forced_mark) return *info.forced_mark;
    const auto& frequencies = board.config->marked_gems_frequency;
    const int one_in = frequencies.contains(info.id) ? frequencies.at(info.id) : DEFAULT_MARK_FREQUENCY;
    // One in `one_in` gems is marked: 4 marks a quarter of them and the default of 2 a half.
    return board.random.unit() * one_in < 1;
}

/// Undoes whatever the last user of a pooled clip did to it.
void straighten(Node& node) {
    node.set_position({});
    node.set_scale(1);
    node.set_rotation(0);
    node.set_alpha(1);
    node.set_crop(std::nullopt);
}

}  // namespace

// The parts are found inside one another, so `clip_`, `body_`, `content_holder_` and `content_`
// must stay declared in this order.
Gem::Gem(Board& board, const GemInfo& info, Pos pos)
    : board_(board),
      state_{info},
      pos_(pos),
      clip_(board.clip_pool.reuse_or_make("Gem")),
      body_(clip_->clip("body")),
      content_holder_(body_.clip("content_holder")),
      content_(content_holder_.add(board.clip_pool.reuse_or_make(content_clip(info.type)))),
      scope_(board.scope.scheduler()) {
    content_->go_to_and_stop(info.id);
    if (info.type == GemType::mark) {
        state_.marked = draw_mark(board, info);
        content_->clip("gem").go_to_and_stop(state_.marked ? MARKED_FRAME : UNMARKED_FRAME);
    }
    // A coin that belongs to the initial field gets no expiry. For the others the timer only
    // offers the coin again; whether its time is up is read from `expiry_`, so the answer also
    // holds at any later moment.
    if (info.type == GemType::money && !info.init) {
        const Duration lifetime = board.config->money_gems.timeout;
        expiry_ = scope_.now() + lifetime;
        scope_.after(lifetime, [this] { update_candidate(); });
    }
    board.layers.gems_holder.add(clip_, board.point_of(pos));
    listen_to_pointer();
}

void Gem::listen_to_pointer() {
    scope_.listen(*clip_, POINTER_DOWN, [this](const PointerEvent& event) {
        board_.send(ITEM_DOWN, {*this, event.pt});
    });
    scope_.listen(*clip_, POINTER_OVER, [this] { board_.send(ITEM_OVER, *this); });
    scope_.listen(*clip_, POINTER_OUT, [this] { board_.send(ITEM_OUT, *this); });
}

Point Gem::get_location() const { return clip_->position(); }

Point Gem::get_center_pt() const { return clip_->to_stage(); }

void Gem::set_hidden(bool hidden) {
    clip_->set_visible(!hidden);
    // A selected gem may have been dragged off its place, so hiding it also puts it back.
    if (!hidden || !selected()) return;
    hide_selection();
    pull({});
}

void Gem::leave_afterimage(Duration fade) {
    const ClipPtr image = copy_bitmap(*content_, content_holder_);
    // The picture must not catch the pointer in place of what lies under it.
    board_.layers.gems_holder.add(image, board_.point_of(pos_))->set_mouse_enabled(false);
    board_.scope.tween(*image, fade).alpha(0).ease(Ease::sine_in_out).then([image] { image->remove(); });
}

void Gem::enter_through(Pos top_cell, Duration fall_delay, bool first_fall) {
    clip_->set_position(board_.point_of(top_cell + UP));
    // The upper edge of the top cell. With cells 40 high and the top cell at y 0, the gem waits at
    // -40 and the entrance is at -20.
    entrance_ = clip_->y() + board_.cell_size.y / 2;
    crop_to_entrance();
    fall_delay_ = fall_delay;
    first_fall_ = first_fall;
    add_middle_point(board_.point_of(pos_));
}

/// Cropping the few gems that enter is far cheaper than drawing all of them through a mask of the field.
void Gem::crop_to_entrance() {
    const Point cell = board_.cell_size;
    // The entrance as seen from the gem's centre. In the same example it is 20 at the start, so
    // the whole cell is cut off; at y -20 it is 0 and the lower half shows; at y 0 it is -20, the
    // crop is lifted and the entrance forgotten.
    const double edge = *entrance_ - clip_->y();
    if (edge > -cell.y / 2) return clip_->set_crop(Rect{-cell.x, edge, 2 * cell.x, 2 * cell.y});
    clip_->set_crop(std::nullopt);
    entrance_.reset();
}

void Gem::add_middle_point(Point point) {
    middle_points_.push_back(point);
    state_.motion = Motion::poised;
}

void Gem::fall() {
    if (state_.motion != Motion::poised) return;
    start_moving(Motion::falling);
    // The way so far holds only the points ahead, so the place where the gem is drawn now becomes
    // its start.
    middle_points_.insert(middle_points_.begin(), get_location());
    // The start may lie in the future. Until then the elapsed time is not positive and
    // `advance_fall` leaves the gem where it is.
    const Duration start = scope_.now() + std::exchange(fall_delay_, {});
    falling_ = scope_.each_frame([this, start] { advance_fall(scope_.now() - start); });
}

void Gem::advance_fall(Duration elapsed) {
    if (elapsed <= 0ms) return;
    const Duration time = fall_time(middle_points_, board_.cell_size.x);
    const bool arrived = elapsed >= time;
    // Falls speed up: half the time covers a quarter of the way. A way that takes no time counts
    // as arrived, so nothing is divided by zero.
    const double share = arrived ? 1 : eased(Ease::quad_in, to_seconds(elapsed) / to_seconds(time));
    clip_->set_position(along_legs(middle_points_, share));
    if (entrance_) crop_to_entrance();
    // Comes last, because landing offers the gem for matching and that may remove it.
    if (arrived) land();
}

void Gem::land() {
    falling_.cancel();
    // Must be empty before the gem settles, or the next fall would run through the old points
    // again.
    middle_points_.clear();
    if (!std::exchange(first_fall_, false))
        board_.send(SOUND_EVENT, {.play = true, .sound_name = "gem_drop", .stacked = true});
    bounce();
    settle(false);
}

void Gem::bounce() {
    bouncing_.cancel();
    bouncing_ = scope_.repeat(TICK, std::size(BOUNCE_DEPTHS), [this](int step) {
        const double depth = BOUNCE_DEPTHS.at(step);
        body_.set_y(depth);
        body_.set_scale_x(1 + depth * SQUASH_PER_POINT);
        body_.set_scale_y(1 - depth * SQUASH_PER_POINT);
    });
}

void Gem::move_swap() {
    start_moving(Motion::moving);
    // Expects the cell to have been changed with `update_pos` beforehand, as `pos_` is the goal.
    scope_.tween(*clip_, Timing::SWAP_TIMEOUT).to(board_.point_of(pos_)).then([this] { settle(true); });
}

void Gem::move_fail(Pos other) {
    start_moving(Motion::moving);
    scope_.tween(*clip_, Timing::SWAP_TIMEOUT).to(board_.point_of(other)).then([this] {
        scope_.tween(*clip_, Timing::SWAP_TIMEOUT).to(board_.point_of(pos_)).then([this] {
            // A special gem that reported its arrival would be fired, or collected for a target, by a move that was
            // refused. It forms no line, so the others lose nothing by its silence.
            state_.type == GemType::bonus ? come_to_rest() : settle(true);
        });
    });
}

void Gem::move_shuffle() {
    start_moving(Motion::moving);
    static constexpr Duration LEG = Timing::SHUFFLE_TIMEOUT / 2;
    const Point home = board_.point_of(pos_);
    const Point aloft{clip_->x() - board_.random.between(20, 70), home.y - board_.random.between(20, 70)};
    scope_.tween(*clip_, LEG).to(aloft).scale(1.2).then([this, home] {
        scope_.tween(*clip_, LEG).to(home).scale(1).then([this] { settle(false); });
    });
}

void Gem::move_explode() {
    const Point start = get_location();
    const double side = board_.random.chance(0.5) ? 1 : -1;
    const Point end{start.x + side * board_.random.between(400, 1200), board_.config->dim.H + board_.cell_size.x};
    // An arc that rises 200 above the start and ends below the stage. Nothing follows it, so the
    // gem does not report a rest.
    scope_.tween(*clip_, 3s).through({{(start.x + end.x) / 2, start.y - 200}, end});
}

void Gem::animate_bonus() {
    // Only the content is scaled and faded, so this can run while the clip itself moves.
    content_->set_alpha(0.5);
    content_->set_scale(0.5);
    scope_.tween(*content_, 200ms).alpha(0.75).scale(1.3).then([this] {
        scope_.tween(*content_, 100ms).alpha(1).scale(1).then([this] { update_candidate(); });
    });
}

void Gem::start_moving(Motion motion) {
    state_.motion = motion;
    pulled_ = false;
    hide_selection();
    remove_shake();
    bouncing_.cancel();
    // A bounce cut short would otherwise leave the body squashed and out of place.
    straighten(body_);
}

void Gem::come_to_rest() {
    state_.motion = Motion::resting;
    // Sent after the motion is set, so listeners find the gem at rest.
    board_.send(CHECK_STABILITY, Pos(pos_));
}

void Gem::settle(bool is_swap) {
    come_to_rest();
    update_candidate(is_swap);
}

void Gem::update_candidate(bool is_swap) { board_.send(UPDATE_CANDIDATE, {pos_, is_swap}); }

void Gem::show_selection() {
    if (selected()) return;
    selection_ = board_.make("GemSelection");
    clip_->insert(selection_, 0);
}

void Gem::hide_selection() {
    if (selected()) std::exchange(selection_, nullptr)->remove();
}

void Gem::bring_to_front() { board_.layers.gems_holder.add(clip_); }

void Gem::pull(Point offset) {
    pulled_ = offset != Point{};
    clip_->set_position(board_.point_of(pos_) + offset);
}

void Gem::add_shake() {
    if (state_.dynamical() || shaking_.active()) return;
    shaking_ = scope_.each_frame([this, start = scope_.now()] {
        // The angles repeat every 160 ms: at 170 ms the step is 17, which wraps to 1 and gives 3
        // degrees.
        content_holder_.set_rotation(SHAKE_ANGLES.at((scope_.now() - start) / TICK % std::ssize(SHAKE_ANGLES)));
    });
    scope_.tween(content_holder_, 100ms).scale(1.1);
}

void Gem::remove_shake() {
    if (!shaking_.active()) return;
    // The rotation ends at once, while the scale takes 300 ms to return to 1.
    shaking_.cancel();
    content_holder_.set_rotation(0);
    scope_.tween(content_holder_, 300ms).scale(1);
}

bool Gem::expired() const { return expiry_ && scope_.now() >= *expiry_; }

void Gem::fade_out(Scope::Action then) {
    // A second call does nothing and drops its action, so the coin is removed once.
    if (!std::exchange(money_removing_, true)) scope_.tween(*clip_, 500ms).alpha(0).then(std::move(then));
}

void Gem::destroy() {
    // Must come first: a tween or listener left running would act on clips that the pool may
    // already have given to another gem.
    scope_.cancel();
    hide_selection();
    for (Clip* part : {clip_.get(), &body_, &content_holder_, content_.get()}) straighten(*part);
    // The content comes from the pool under its own name, so it is taken out of the holder and
    // recycled separately, before the clip around it.
    for (const ClipPtr& clip : {content_, clip_}) {
        clip->remove();
        board_.clip_pool.recycle(clip);
    }
}

ClipPtr Gem::abandon() {
    // Stops the gem's own movements so that they don't disturb what the caller does with the clip.
    // The clip is not recycled here.
    scope_.cancel();
    clip_->set_mouse_enabled(false);
    return clip_;
}

}  // namespace pendrake
