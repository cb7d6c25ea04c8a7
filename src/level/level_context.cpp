/*
 * Moves pictures between the coordinates of their holders, the stage and the flying layer, and
 * animates them there. The tweens belong to the level's scope, so they end with the level.
 */
#include "level/level_context.h"

#include "engine/display/clip.h"
#include "engine/scope.h"

namespace pendrake {

Node& LevelContext::launch(NodePtr picture, Point pt) const {
    return *moving_holder.add(std::move(picture), moving_holder.from_stage(pt));
}

void LevelContext::collect(NodePtr picture, Point from, Point to, std::function<void()> on_landing) const {
    Node& flier = launch(std::move(picture), from);
    const auto land = [&flier, on_landing = std::move(on_landing)] {
        flier.remove();
        on_landing();
    };
    // The hop takes 300ms and the dive waits for it, so the landing comes 900ms after the start.
    level_scope.tween(flier, 300ms).by({0, -50}).rotation(45);
    level_scope.tween(flier, 600ms).delay(300ms).to(moving_holder.from_stage(to)).rotation(0).then(land);
}

void LevelContext::pulse(Node& node, double scale, Duration half) const {
    // A pulse that is still running would pull at the same scale.
    node.cancel_tweens();
    level_scope.tween(node, half).scale(scale);
    level_scope.tween(node, half).delay(half).scale(1);
}

void move_to(Clip& holder, Node& node) {
    // Maps the node's own coordinates into the holder's. Its `a` stands for both axes, so the node
    // should be evenly scaled and not turned: drawn at 2 on the stage, it gets 4 in a holder drawn
    // at 0.5.
    const Affine placement = holder.world_transform().inverse() * node.world_transform();
    holder.add(share(node), placement(Point{}));
    node.set_scale(placement.a);
}

}  // namespace pendrake
