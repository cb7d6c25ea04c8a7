#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/display/fwd.h"
#include "engine/display/input.h"
#include "engine/display/property.h"
#include "engine/render/graphic.h"

namespace pendrake {

class Tween;

struct Glow {
    Color color;
    /// How far it reaches, in the node's own units.
    double blur = 20;
    double strength = 2;
};

/// Anything in the display tree. A node always lives in a shared_ptr; its parent holds one, and it holds none of its
/// parent. It sends the pointer events of input.h.
class Node : public Emitter, public std::enable_shared_from_this<Node> {
public:
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    Clip* parent() const { return parent_; }
    /// Null while it is not in the stage's tree.
    Stage* stage() const { return stage_; }
    /// Takes it out of its parent, if it has one. That destroys it unless someone else holds it.
    void remove();

    double get(Property property) const { return values_[static_cast<std::size_t>(property)]; }
    void set(Property property, double value) { values_[static_cast<std::size_t>(property)] = value; }

    double x() const { return get(Property::x); }
    double y() const { return get(Property::y); }
    Point position() const { return {x(), y()}; }
    double scale_x() const { return get(Property::scale_x); }
    double scale_y() const { return get(Property::scale_y); }
    /// In degrees, clockwise.
    double rotation() const { return get(Property::rotation); }
    double alpha() const { return get(Property::alpha); }

    void set_x(double x) { set(Property::x, x); }
    void set_y(double y) { set(Property::y, y); }
    void set_position(Point position);
    void set_scale_x(double scale) { set(Property::scale_x, scale); }
    void set_scale_y(double scale) { set(Property::scale_y, scale); }
    void set_scale(double scale);
    void set_rotation(double degrees) { set(Property::rotation, degrees); }
    void set_alpha(double alpha) { set(Property::alpha, alpha); }
    /// Brightens it, from 0 to 1.
    void set_shine(double shine) { set(Property::shine, shine); }

    bool visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    /// On the stage, and visible with all the clips around it.
    bool shown() const;

    const Look& look() const { return look_; }
    void set_look(const Look& look) { look_ = look; }
    /// Lays a halo beneath it, of that opacity; `std::nullopt` takes it away.
    void set_glow(std::optional<Glow> glow, double opacity = 1);
    /// Shows only this rectangle of it, which must stay upright.
    void set_crop(std::optional<Rect> crop) { crop_ = crop; }
    const std::optional<Rect>& crop() const { return crop_; }
    /// A mask is not drawn: its siblings are seen, and take the pointer, only where it is.
    void set_is_mask(bool is_mask) { is_mask_ = is_mask; }
    bool is_mask() const { return is_mask_; }
    /// Composes it before its alpha applies, so that its layers do not show through each other as it fades.
    void set_flatten(bool flatten) { flatten_ = flatten; }

    /// When false, the pointer passes through it and all that it holds.
    void set_mouse_enabled(bool enabled) { mouse_enabled_ = enabled; }
    bool mouse_enabled() const { return mouse_enabled_; }
    void set_hand_cursor(bool hand) { hand_cursor_ = hand; }
    bool hand_cursor() const { return hand_cursor_; }

    /// From its own coordinates to its parent's, and to the stage's.
    Affine transform() const;
    Affine world_transform() const;
    Point to_stage(Point local = {}) const { return world_transform()(local); }
    Point from_stage(Point point) const { return world_transform().inverse()(point); }

    /// In its own coordinates. Pictures count by their boxes, and hidden children do not count.
    Rect local_bounds() const;
    /// In its parent's coordinates.
    Rect bounds() const { return transform()(local_bounds()); }
    Rect stage_bounds() const { return world_transform()(local_bounds()); }
    double width() const { return bounds().w; }
    double height() const { return bounds().h; }

    /// Whether its drawn shape holds the stage point, whatever lies above it and whether or not it takes the pointer.
    bool contains(Point stage_point) const;

    /// Ends its tweens where they are, without their `then`.
    void cancel_tweens();
    bool tweening() const;

    // For the engine's own use.

    /// Adds it as it shows in its parent, and as it shows in its own coordinates.
    void draw(DrawList& list, const DrawState& parent_state) const;
    virtual void draw_content(DrawList& list, const DrawState& state) const = 0;

    enum class Probe { pointer, shape };
    /// The topmost node in it at a point of its parent's.
    const Node* find_at(Point point, Probe probe) const;

    void note_tween(std::weak_ptr<Tween> tween);
    const std::vector<std::weak_ptr<Tween>>& tweens() const { return tweens_; }

protected:
    virtual Rect content_bounds() const = 0;
    virtual const Node* find_in_content(Point local, Probe probe) const = 0;
    virtual void set_stage(Stage* stage) { stage_ = stage; }

private:
    friend class Clip;
    friend class Stage;

    DrawState state_within(const DrawState& parent_state) const;
    DrawList own_strokes() const;

    std::array<double, PROPERTY_COUNT> values_{0, 0, 1, 1, 0, 1, 0, 0};
    Clip* parent_ = nullptr;
    Stage* stage_ = nullptr;
    bool visible_ = true;
    bool mouse_enabled_ = true;
    bool hand_cursor_ = false;
    bool is_mask_ = false;
    bool flatten_ = false;
    Look look_;
    std::optional<Glow> glow_;
    std::optional<Rect> crop_;
    std::string name_;
    std::vector<std::weak_ptr<Tween>> tweens_;
};

/// A share in a node that was found by reference.
template <class T>
std::shared_ptr<T> share(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace pendrake
