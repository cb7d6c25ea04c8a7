#pragma once

#include <functional>

#include "engine/display/fwd.h"
#include "engine/geometry.h"
#include "engine/time.h"
#include "shell/services/ui_kit.h"

namespace pendrake {

class Config;
class Random;
class Scope;

/// What the level screen shares with its panels: what they are made with, the settings, the random source that their
/// flights and quakes draw from, and the level's layer and scope.
struct LevelContext {
    const UiKit ui;
    const Config& config;
    Random& random;
    /// The layer for flying clips.
    Clip& moving_holder;
    /// Owns whatever a level has pending, and is cancelled with it, so that nothing of one level reaches the next.
    Scope& level_scope;

    /// Puts the picture into the flying layer at a stage point.
    Node& launch(NodePtr picture, Point pt) const;
    /// The flight of something collected, between two stage points: a hop, and then a dive into its counter.
    void collect(NodePtr picture, Point from, Point to, std::function<void()> on_landing) const;
    /// Swells the node to that scale and back, each way taking `half`.
    void pulse(Node& node, double scale, Duration half) const;
};

/// Moves the node to another holder, leaving it where it is on the stage and as large.
void move_to(Clip& holder, Node& node);

}  // namespace pendrake
