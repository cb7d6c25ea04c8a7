/*
 * Turns frame ticks into clip motion, and host input into events. `update_hover` keeps the chain
 * of nodes under the pointer, and the pointer methods refresh it before they deliver along it and
 * then send from the stage. Chains and focus are weak references, since listeners may remove nodes
 * at any point. The focus decides whether keys edit a field or go out as events.
 */
#include "engine/display/stage.h"

#include <utility>

#include "engine/display/text_field.h"

namespace pendrake {
namespace {

/// Things move under a resting pointer too, so it looks again this often.
constexpr Duration HOVER_PERIOD = 100ms;

// Compares ownership instead of locking, so a destroyed node still equals itself and differs from
// other destroyed ones.
bool same_node(const std::weak_ptr<Node>& a, const std::weak_ptr<Node>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

/// The nodes of `chain` that are in `other`, or that are not.
auto select(std::vector<std::weak_ptr<Node>> chain, const std::vector<std::weak_ptr<Node>>& other, bool shared) {
    // For the chain {a, b, root} and the other {b, root}, `shared` leaves {b, root}, and its
    // opposite leaves {a}.
    std::erase_if(chain, [&](const auto& node) {
        return std::ranges::any_of(other, [&](const auto& peer) { return same_node(peer, node); }) != shared;
    });
    return chain;
}

}  // namespace

Stage::Stage(Scheduler& scheduler) : scope_(scheduler) {
    root_->set_stage(this);
    scope_.each_frame([this] { tick(); });
    scope_.every(HOVER_PERIOD, [this] { update_hover(); });
}

// Whoever still holds the root would otherwise be left with a pointer to a dead stage.
Stage::~Stage() { root_->set_stage(nullptr); }

void Stage::list_playing(Clip& clip) {
    clip.listed_ = true;
    playing_.push_back(share(clip));
}

void Stage::tick() {
    // All clips move before any listener runs, so a clip that a listener starts shows its first frame for a whole tick.
    std::vector<ClipPtr> stopped;
    // Emptying the list first lets clips that are listed meanwhile join the new one without
    // disturbing this loop.
    for (auto& weak : std::exchange(playing_, {})) {
        const ClipPtr clip = weak.lock();
        if (!clip) continue;
        if (clip->playing_ && clip->stage() && clip->advance()) {
            clip->stop();
            stopped.push_back(clip);
        }
        // The flag must agree with membership of `playing_`, so it is cleared for a clip that
        // drops out.
        clip->listed_ = clip->playing_ && clip->stage();
        if (clip->listed_) playing_.push_back(std::move(weak));
    }
    for (const ClipPtr& clip : stopped) {
        // An earlier listener may have started this clip again, and then it has not stopped.
        if (!clip->playing_) clip->send(CLIP_STOPPED);
    }
}

Node* Stage::node_at(Point point) const { return const_cast<Node*>(root_->find_at(point, Node::Probe::pointer)); }

void Stage::update_hover() {
    Chain chain;
    // An absent pointer gives an empty chain, so all that was hovered hears POINTER_OUT.
    for (Node* node = pointer_is_present_ ? node_at(pointer_) : nullptr; node; node = node->parent()) {
        chain.push_back(node->weak_from_this());
    }
    if (std::ranges::equal(chain, hovered_, same_node)) return;
    // Updated before any event goes out, so that a listener that asks or moves the pointer finds
    // the new state.
    const Chain before = std::exchange(hovered_, chain);
    deliver(select(before, chain, false), POINTER_OUT);
    deliver(select(chain, before, false), POINTER_OVER);
}

void Stage::deliver(const Chain& chain, const EventType<PointerEvent>& type) {
    // Held for the whole delivery: a listener may well remove the very node that it listens to.
    std::vector<NodePtr> nodes;
    // `chain` may be `hovered_` itself, which a listener can cause to be replaced, so it is read
    // in full before the first event.
    for (const auto& weak : chain) nodes.push_back(weak.lock());
    for (const NodePtr& node : nodes) {
        if (node) node->send(type, {pointer_});
    }
}

void Stage::pointer_move(Point point) {
    const bool moved = point != std::exchange(pointer_, point);
    pointer_is_present_ = true;
    // Looked up even when the point is the same, because the pointer may be returning or the tree
    // may have changed.
    update_hover();
    if (!moved) return;
    deliver(hovered_, POINTER_MOVE);
    send(POINTER_MOVE, {point});
}

void Stage::pointer_down(Point point) {
    pointer_move(point);
    pointer_is_down_ = true;
    pressed_ = hovered_;
    auto* field = dynamic_cast<TextField*>(node_at(point));
    // Pressing anything but an editable field clears the focus. This precedes POINTER_DOWN, so a
    // listener can still move it.
    set_focus(field && field->editable() ? field : nullptr);
    deliver(pressed_, POINTER_DOWN);
    send(POINTER_DOWN, {point});
}

void Stage::pointer_up(Point point) {
    pointer_move(point);
    pointer_is_down_ = false;
    // Settled before POINTER_UP, whose listeners may change the hover. Press a button in a panel
    // and release elsewhere on the panel: the panel and root are clicked, the button is not.
    const Chain clicked = select(hovered_, std::exchange(pressed_, {}), true);
    deliver(hovered_, POINTER_UP);
    send(POINTER_UP, {point});
    deliver(clicked, CLICK);
    if (!clicked.empty()) send(CLICK, {point});
    // Listeners may have moved or removed what lies under the pointer.
    update_hover();
}

void Stage::cancel_press() {
    if (!std::exchange(pointer_is_down_, false)) return;
    deliver(std::exchange(pressed_, {}), POINTER_UP);
    send(POINTER_CANCEL, {pointer_});
}

void Stage::pointer_leave() {
    pointer_is_present_ = false;
    update_hover();
}

bool Stage::shows_hand() const {
    return std::ranges::any_of(hovered_,
                               [](const auto& weak) { return !weak.expired() && weak.lock()->hand_cursor(); });
}

TextField* Stage::focus() const {
    const TextFieldPtr field = focus_.lock();
    // A hidden field stays in `focus_` but takes no keys; it has them again once shown.
    return field && field->shown() ? field.get() : nullptr;
}

void Stage::set_focus(TextField* field) {
    const TextFieldPtr former = focus_.lock();
    if (field == former.get()) return;
    focus_ = field ? share(*field) : nullptr;
    if (former) former->set_focused(false);
    if (field) field->set_focused(true);
}

void Stage::focus_next() {
    std::vector<TextField*> fields;
    root_->for_each_descendant([&](Node& node) {
        auto* field = dynamic_cast<TextField*>(&node);
        if (field && field->editable() && field->shown()) fields.push_back(field);
    });
    if (fields.empty()) return;
    const auto current = std::ranges::find(fields, focus());
    // With no focus the distance is 0 and on the last field it is 1; both wrap to the first.
    set_focus(fields.end() - current > 1 ? *std::next(current) : fields.front());
}

void Stage::key_down(Key key) {
    if (key == Key::tab) return focus_next();
    // The share keeps the field alive if a TEXT_CHANGED listener removes it. Escape goes to the
    // stage even while a field has the focus.
    if (focus() && key != Key::escape) return share(*focus())->edit(key);
    send(KEY_DOWN, {key});
}

void Stage::type(std::string_view text) {
    if (focus()) share(*focus())->type(text);
}

}  // namespace pendrake
