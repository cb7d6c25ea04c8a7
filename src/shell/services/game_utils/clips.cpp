/*
 * Keeps idle clips for reuse and offers helpers for copying, resetting, listing and flying clips.
 * Idle clips wait in `recycle_items_`, one queue for each class name: `recycle` adds at the back
 * and `get_recycled` takes from the front, while `reuse_or_make` turns to the bundle when the
 * queue has none.
 */
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"
#include "shell/services/game_data.h"
#include "shell/services/game_events.h"
#include "shell/services/game_utils.h"

namespace pendrake {

void GameUtils::recycle(ClipPtr clip) {
    // The class name is copied into the key before the clip is moved away; the clip must not be
    // null.
    auto& idle = recycle_items_[std::string(clip->class_name())];
    idle.push_back(std::move(clip));
}

bool GameUtils::check_recycled(std::string_view class_name) const {
    const auto idle = recycle_items_.find(class_name);
    // A queue that has been emptied stays in the map, so finding the key is not enough.
    return idle != recycle_items_.end() && !idle->second.empty();
}

ClipPtr GameUtils::get_recycled(std::string_view class_name) {
    if (!check_recycled(class_name)) return nullptr;
    std::deque<ClipPtr>& idle = recycle_items_.find(class_name)->second;
    ClipPtr clip = std::move(idle.front());
    idle.pop_front();
    // Only visibility is restored; frame, position and the rest are as the last user left them.
    clip->set_visible(true);
    return clip;
}

ClipPtr GameUtils::reuse_or_make(std::string_view class_name) {
    ClipPtr clip = get_recycled(class_name);
    return clip ? clip : game_data_.bundle.make(class_name);
}

ClipPtr GameUtils::copy_bitmap(const Node& item, const Node& container) {
    // Step by step rather than by way of the stage, where a container that is scaled to nothing has no inverse.
    Affine to_container;
    // Each parent's transform is applied after the child's: an item at x 5 in a parent at x 10
    // ends at 15. The container's own transform is left out.
    for (const Node* node = &item; node && node != &container; node = node->parent()) {
        to_container = node->transform() * to_container;
    }
    ClipPtr copy = Clip::create();
    copy->add(Sprite::snapshot(container, to_container(item.local_bounds())));
    return copy;
}

void GameUtils::reset_clip(Clip& clip) {
    for (const NodePtr& child : clip.children()) {
        if (auto* nested = dynamic_cast<Clip*>(child.get())) {
            // The frame is set before descending, so the recursion sees the children of frame 1.
            // The clip passed in keeps its own frame.
            nested->go_to_and_stop(1);
            reset_clip(*nested);
        }
    }
}

// Names count from `elem1` and the first gap ends the list: with `elem1`, `elem2` and `elem4`, two
// items come back.
std::vector<NodePtr> GameUtils::get_level_items(const Clip& clip) {
    std::vector<NodePtr> items;
    while (Node* item = clip.find("elem" + std::to_string(items.size() + 1))) items.push_back(share(*item));
    return items;
}

void GameUtils::move_sequence(Scope& scope, Emitter& sender, const MoveSequence& params,
                              std::function<void()> callback) {
    // `params` and `callback` are copied because the steps run later, but `scope` and `sender` are
    // held by reference and must outlive the flights.
    scope.repeat(params.delay, params.amount, [this, &scope, &sender, params, callback](int index) {
        Clip& holder = *params.holder;
        const ClipPtr icon = holder.add(game_data_.bundle.make(params.class_name), holder.from_stage(params.start_pt));
        const auto arrive = [&sender, icon, params, callback, index] {
            icon->remove();
            if (params.on_arrival) params.on_arrival(index);
            if (!params.sound_name.empty()) sender.send(SOUND_EVENT, sound_effect(params.sound_name));
            // Indices start at 0, so with an amount of 3 the icon with index 2 reports the end,
            // after its own arrival and sound.
            if (index + 1 == params.amount && callback) callback();
        };
        scope.tween(*icon, params.moving_time).to(holder.from_stage(params.end_pt)).ease(params.ease).then(arrive);
    });
}

}  // namespace pendrake
