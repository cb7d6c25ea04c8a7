#pragma once

#include <functional>
#include <string_view>

#include "engine/display/node.h"

namespace pendrake {

struct Timeline;

/// A playing clip has reached a frame where it stops: a stop frame, or its last unless it loops.
inline constexpr EventType<> CLIP_STOPPED{"CLIP_STOPPED"};

/// A node with children, drawn from first to last, and the frames that its art gives it. The children of a frame exist
/// as soon as that frame is shown; a child that the next frame has too stays the same object.
class Clip : public Node {
public:
    ~Clip() override;

    /// An empty holder. Clips of the art come from `Bundle::make`.
    static ClipPtr create(std::string name = {});
    static ClipPtr create(std::shared_ptr<const Timeline> timeline);

    /// Puts the child on top, taking it from its former parent, and returns it.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        insert(child, children_.size());
        return child;
    }
    /// The same at a position.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child, Point position) {
        child->set_position(position);
        return add(std::move(child));
    }
    /// Index 0 is the bottom.
    void insert(NodePtr child, std::size_t index);
    void remove_children();
    const std::vector<NodePtr>& children() const { return children_; }

    /// The nearest node of that name at any depth; "a/b" is a `b` somewhere in an `a`. Null when there is none.
    Node* find(std::string_view path) const;
    Clip* find_clip(std::string_view path) const;
    TextField* find_text(std::string_view path) const;
    /// The same for parts that the art must have: these throw a DataError that names the clip and the part. The
    /// reference lasts as long as the part does; `share` makes it last longer.
    Node& part(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    TextField& text(std::string_view path) const;
    /// Visits everything in it, depth first, in drawing order.
    void for_each_descendant(const std::function<void(Node&)>& visit) const;

    /// The name under which the art defines it.
    std::string_view class_name() const;
    int frame() const { return frame_; }
    int frame_count() const;
    bool at_last_frame() const { return frame_ == frame_count(); }
    /// The last label at or before the current frame; empty when there is none.
    std::string_view label() const;
    bool has_label(std::string_view label) const;

    /// A frame beyond either end means that end. An unknown label throws a DataError.
    void go_to_and_stop(int frame);
    void go_to_and_stop(std::string_view label);
    /// Moves on a frame with every tick, while it is on the stage, until CLIP_STOPPED.
    void go_to_and_play(int frame);
    void go_to_and_play(std::string_view label);
    void play();
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }

    /// When false, the clip itself takes the pointer in place of its children.
    void set_mouse_children(bool enabled) { mouse_children_ = enabled; }
    /// Shows the hand, and frame 2 under the pointer, 3 while pressed, `frame_on_release` after that, and otherwise 1.
    void make_button(int frame_on_release = 2);
    /// Undoes that.
    void make_inert();

    void draw_content(DrawList& list, const DrawState& state) const override;

private:
    friend class Node;
    friend class Stage;

    /// What has become of one of the timeline's placements.
    struct Placed {
        bool exists = false;
        /// Null once the game has taken the child away.
        Node* node = nullptr;
    };

    Rect content_bounds() const override;
    const Node* find_in_content(Point local, Probe probe) const override;
    void set_stage(Stage* stage) override;

    NodePtr detach(Node& child);
    const Node* mask() const;
    Node* find_named(std::string_view name) const;
    [[noreturn]] void fail(std::string_view what, std::string_view name) const;

    int frame_of(std::string_view label) const;
    void show_frame(int frame);
    void place(std::size_t index);
    /// Returns whether it has stopped.
    bool advance();

    std::vector<NodePtr> children_;
    std::shared_ptr<const Timeline> timeline_;
    std::vector<Placed> placed_;
    int frame_ = 1;
    bool playing_ = false;
    /// The stage has it on its list of playing clips.
    bool listed_ = false;
    bool mouse_children_ = true;
    Owner button_listeners_;
};

}  // namespace pendrake
