/*
 * Helpers for clips on the display tree: a still copy, a rewind of nested clips, a lookup of
 * numbered parts and a timed flight of icons. They keep no state of their own.
 */
#include "shell/services/clip_tools.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/sprite.h"
#include "engine/scope.h"
#include "shell/services/game_events.h"

namespace pendrake {

ClipPtr copy_bitmap(const Node& item, const Node& container) {
    // Step by step rather than by way of the stage, where a container that is scaled to nothing has no inverse.
    Affine to_container;
    // Climbs from the item and leaves out the container's own transform. With plain shifts, an
    // item at x 10 in a parent at x 100 ends up at 110.
    for (const Node* node = &item; node && node != &container; node = node->parent()) {
        to_container = node->transform() * to_container;
    }
    ClipPtr copy = Clip::create();
    copy->add(Sprite::snapshot(container, to_container(item.local_bounds())));
    return copy;
}

void reset_clip(Clip& clip) {
    for (const NodePtr& child : clip.children()) {
        if (auto* nested = dynamic_cast<Clip*>(child.get())) {
            nested->go_to_and_stop(1);
            reset_clip(*nested);
        }
    }
}

// Counting stops at the first gap: with elem1, elem2 and elem4 the result holds two items.
std::vector<NodePtr> get_level_items(const Clip& clip) {
    std::vector<NodePtr> items;
    while (Node* item = clip.find("elem" + std::to_string(items.size() + 1))) items.push_back(share(*item));
    return items;
}

void move_sequence(Bundle& bundle, Scope& scope, Emitter& sender, const MoveSequence& params,
                   std::function<void()> callback) {
    // The parameters and callback are copied because flights outlast this call; the bundle, scope
    // and sender are held by reference and must outlive them. All flights take equally long, so
    // with an amount of 3 the callback waits for index 2.
    scope.repeat(params.delay, params.amount, [&bundle, &scope, &sender, params, callback](int index) {
        Clip& holder = *params.holder;
        const ClipPtr icon = holder.add(bundle.make(params.class_name), holder.from_stage(params.start_pt));
        const auto arrive = [&sender, icon, params, callback, index] {
            icon->remove();
            if (params.on_arrival) params.on_arrival(index);
            if (!params.sound_name.empty()) sender.send(SOUND_EVENT, sound_effect(params.sound_name));
            if (index + 1 == params.amount && callback) callback();
        };
        scope.tween(*icon, params.moving_time).to(holder.from_stage(params.end_pt)).ease(params.ease).then(arrive);
    });
}

}  // namespace pendrake
