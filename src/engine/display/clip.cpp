/*
 * Keeps the tree of nodes under a clip, and searches, hit-tests and draws it. A clip owns its
 * children through `children_`, and each child points back with a raw `parent_`; `insert` and
 * `detach` change the two together, along with the stage. `detach` also updates `placed_`, through
 * which the timeline knows its own children.
 */
#include "engine/display/clip.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/files.h"
#include "engine/render/layer.h"

namespace pendrake {

// A child may outlive the clip if someone else shares it, and its raw pointer would then dangle.
Clip::~Clip() {
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

ClipPtr Clip::create(std::string name) {
    auto clip = std::make_shared<Clip>();
    clip->set_name(std::move(name));
    return clip;
}

// For a child already here, the index counts after it has been taken out: moving a to 2 in a, b, c
// gives b, c, a. It does not leave the stage or lose its entry in `placed_`. An index past the end
// means the top.
void Clip::insert(NodePtr child, std::size_t index) {
    if (child->parent_ == this) {
        std::erase(children_, child);
    } else {
        child->remove();
        child->parent_ = this;
        if (stage()) child->set_stage(stage());
    }
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

// The node must be one of `children_`, as the search result is used unchecked. The pointer is
// moved out before the erase, which keeps the child alive for the caller.
NodePtr Clip::detach(Node& child) {
    const auto entry = std::ranges::find(children_, &child, &NodePtr::get);
    NodePtr detached = std::move(*entry);
    children_.erase(entry);
    // `exists` stays true, so `show_frame` does not make the child again until its placement has
    // ended and begun anew.
    if (const auto placed = std::ranges::find(placed_, &child, &Placed::node); placed != placed_.end()) {
        placed->node = nullptr;
    }
    child.parent_ = nullptr;
    if (stage()) child.set_stage(nullptr);
    return detached;
}

void Clip::remove_children() {
    while (!children_.empty()) detach(*children_.back());
}

// The base comes first because `play` looks at the stage. A clip that was set playing while off
// the stage is put on the stage's list here.
void Clip::set_stage(Stage* stage) {
    Node::set_stage(stage);
    if (playing_) play();
    for (const NodePtr& child : children_) child->set_stage(stage);
}

// For "a/b" the nearest `a` is settled first, and `b` is looked for in that one alone.
Node* Clip::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* found = find_named(path.substr(0, slash));
    if (slash == std::string_view::npos) return found;
    const auto* holder = dynamic_cast<const Clip*>(found);
    return holder ? holder->find(path.substr(slash + 1)) : nullptr;
}

// Goes breadth first, so a direct child wins over a deeper node of the same name. The queue grows
// during the loop, which is why it is walked by index.
Node* Clip::find_named(std::string_view name) const {
    std::vector<const Clip*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto& children = queue[next]->children_;
        if (const auto found = std::ranges::find(children, name, &Node::name); found != children.end())
            return found->get();
        for (const NodePtr& child : children) {
            if (const auto* holder = dynamic_cast<const Clip*>(child.get())) queue.push_back(holder);
        }
    }
    return nullptr;
}

Clip* Clip::find_clip(std::string_view path) const { return dynamic_cast<Clip*>(find(path)); }

TextField* Clip::find_text(std::string_view path) const { return dynamic_cast<TextField*>(find(path)); }

Node& Clip::part(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    fail("part", path);
}

Clip& Clip::clip(std::string_view path) const {
    if (Clip* found = find_clip(path)) return *found;
    fail("clip", path);
}

TextField& Clip::text(std::string_view path) const {
    if (TextField* found = find_text(path)) return *found;
    fail("text box", path);
}

void Clip::fail(std::string_view what, std::string_view name) const {
    throw DataError(fmt::format("clip {} (named \"{}\", on frame {}) has no {} \"{}\"", class_name(), this->name(),
                                frame_, what, name));
}

// Walks a copy, so `visit` may add or remove children without upsetting the loop, and a removed
// one stays alive until it ends.
void Clip::for_each_descendant(const std::function<void(Node&)>& visit) const {
    for (const NodePtr& child : std::vector(children_)) {
        visit(*child);
        if (const auto* holder = dynamic_cast<const Clip*>(child.get())) holder->for_each_descendant(visit);
    }
}

void Clip::make_button(int frame_on_release) {
    // Cancels the listeners of an earlier call, so that calling this twice does not subscribe
    // twice, and shows frame 1.
    make_inert();
    set_hand_cursor(true);
    set_mouse_children(false);
    const std::pair<const EventName&, int> looks[] = {
        {POINTER_OVER, 2}, {POINTER_OUT, 1}, {POINTER_DOWN, 3}, {POINTER_UP, frame_on_release}};
    for (const auto& look : looks) {
        subscribe(button_listeners_, look.first, [this, frame = look.second](const auto&) { go_to_and_stop(frame); });
    }
}

void Clip::make_inert() {
    button_listeners_.cancel();
    set_hand_cursor(false);
    go_to_and_stop(1);
}

const Node* Clip::mask() const {
    const auto found = std::ranges::find_if(children_, &Node::is_mask);
    return found == children_.end() ? nullptr : found->get();
}

// Hidden children and masks add nothing. The mask then cuts the union: content over 0..100 under a
// mask over 20..50 gives 20..50.
Rect Clip::content_bounds() const {
    Rect bounds;
    for (const NodePtr& child : children_) {
        if (child->visible() && !child->is_mask()) bounds = bounds | child->bounds();
    }
    const Node* stencil = mask();
    return stencil ? bounds & stencil->bounds() : bounds;
}

// Goes from the top down, the reverse of drawing, so the node seen in front is found first. A
// point outside the mask's shape hits nothing, whatever lies there.
const Node* Clip::find_in_content(Point local, Probe probe) const {
    if (const Node* stencil = mask(); stencil && !stencil->find_at(local, Probe::shape)) return nullptr;
    for (const NodePtr& child : children_ | std::views::reverse) {
        if (child->is_mask()) continue;
        if (const Node* found = child->find_at(local, probe)) return mouse_children_ ? found : this;
    }
    return nullptr;
}

void Clip::draw_content(DrawList& list, const DrawState& state) const {
    if (!mask()) {
        for (const NodePtr& child : children_) child->draw(list, state);
        return;
    }
    DrawList content;
    DrawList stencil;
    // Drawn with a default state, since `state` is applied to the finished layer; giving it to the
    // children too would apply it twice.
    for (const NodePtr& child : children_) child->draw(child->is_mask() ? stencil : content, {});
    list.add(make_layer(std::move(content), std::move(stencil)), state);
}

}  // namespace pendrake
