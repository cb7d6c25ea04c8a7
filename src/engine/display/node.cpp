/*
 * Places, draws and hit-tests a node, leaving its content to the virtual methods. Drawing composes
 * transforms and state on the way down from the parent, while hit tests take a point the other way
 * through the inverse transform.
 */
#include "engine/display/node.h"

#include "engine/display/clip.h"
#include "engine/render/layer.h"
#include "engine/tween.h"

namespace pendrake {

void Node::remove() {
    if (parent_) parent_->detach(*this);
}

void Node::set_position(Point position) {
    set_x(position.x);
    set_y(position.y);
}

void Node::set_scale(double scale) {
    set_scale_x(scale);
    set_scale_y(scale);
}

bool Node::shown() const { return stage_ && visible_ && (!parent_ || parent_->shown()); }

// The opacity is kept as a property so that tweens can fade the halo; `draw` needs both it and
// `glow_`.
void Node::set_glow(std::optional<Glow> glow, double opacity) {
    glow_ = glow;
    set(Property::glow, glow ? opacity : 0);
}

// Scales first, then turns, then moves: with `scale_x` 2 and a rotation of 90, local (1, 0) lands
// at (0, 2) from the position.
Affine Node::transform() const {
    if (rotation() == 0) return {scale_x(), 0, 0, scale_y(), x(), y()};
    const double cos = std::cos(radians(rotation()));
    const double sin = std::sin(radians(rotation()));
    return {cos * scale_x(), sin * scale_x(), -sin * scale_y(), cos * scale_y(), x(), y()};
}

Affine Node::world_transform() const { return parent_ ? parent_->world_transform() * transform() : transform(); }

Rect Node::local_bounds() const {
    const Rect content = crop_ ? content_bounds() & *crop_ : content_bounds();
    return content.empty() ? Rect{} : content;
}

// `find_at` expects the parent's coordinates. The node's own visibility and crop count here, but
// those of the clips around it do not.
bool Node::contains(Point stage_point) const {
    return find_at(parent_ ? parent_->from_stage(stage_point) : stage_point, Probe::shape) != nullptr;
}

const Node* Node::find_at(Point point, Probe probe) const {
    if (!visible_ || (probe == Probe::pointer && !mouse_enabled_)) return nullptr;
    const Point local = transform().inverse()(point);
    return crop_ && !crop_->contains(local) ? nullptr : find_in_content(local, probe);
}

void Node::cancel_tweens() {
    // The list is moved out first, so that a change to `tweens_` during a cancel cannot upset the
    // loop.
    for (const auto& weak : std::vector(std::move(tweens_))) {
        if (const auto tween = weak.lock()) tween->cancel();
    }
}

bool Node::tweening() const {
    return std::ranges::any_of(tweens_, [](const auto& weak) { return !weak.expired() && weak.lock()->live(); });
}

void Node::note_tween(std::weak_ptr<Tween> tween) {
    std::erase_if(tweens_, [](const auto& weak) { return weak.expired(); });
    tweens_.push_back(std::move(tween));
}

void Node::draw(DrawList& list, const DrawState& parent_state) const {
    if (!visible_ || alpha() <= 0) return;
    const DrawState state = state_within(parent_state);

    if (glow_ && get(Property::glow) > 0) {
        DrawState halo{.transform = state.transform, .alpha = state.alpha * get(Property::glow), .crop = state.crop};
        list.add(make_halo(own_strokes(), glow_->color, glow_->blur, glow_->strength), halo);
    }
    // At full alpha the layer is not needed, and the content is drawn directly.
    if (flatten_ && state.alpha < 1) return list.add(make_layer(own_strokes()), state);
    draw_content(list, state);
}

// Alphas multiply, so 0.5 within 0.5 gives 0.25, while shine adds up.
DrawState Node::state_within(const DrawState& parent_state) const {
    DrawState state = parent_state;
    state.transform = parent_state.transform * transform();
    state.alpha *= std::min(alpha(), 1.0);
    state.shine += get(Property::shine);
    if (look_.tint != WHITE) state.look.tint = state.look.tint * look_.tint;
    state.look.grey |= look_.grey;
    state.look.additive |= look_.additive;
    // The crop is in the node's own coordinates, so `state.transform` must already include this
    // node.
    if (crop_) state.crop = state.crop & state.transform(*crop_);
    return state;
}

// Starts from a fresh state: the node's own transform and alpha are left out here, and apply once
// when the halo or layer is added.
DrawList Node::own_strokes() const {
    DrawList list;
    draw_content(list, {});
    return list;
}

}  // namespace pendrake
