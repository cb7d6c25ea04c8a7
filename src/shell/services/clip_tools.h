#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/fwd.h"
#include "engine/geometry.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace pendrake {

class Bundle;
class Emitter;
class Scope;

/// A row of clips that fly from one stage point to another.
struct MoveSequence {
    std::string class_name;
    ClipPtr holder;
    Point start_pt;
    Point end_pt;
    int amount = 1;
    Duration delay{};
    Duration moving_time{};
    /// Played as each one arrives, unless it is empty.
    std::string sound_name;
    Ease ease = Ease::cubic_out;
    /// Told which one has arrived, counting from 0.
    std::function<void(int)> on_arrival;
};

/// A still copy of what the container shows within the item's bounds. Its origin stands for the container's.
ClipPtr copy_bitmap(const Node& item, const Node& container);
/// Stops every clip inside it on its first frame.
void reset_clip(Clip& clip);
/// Its parts "elem1", "elem2" and so on.
std::vector<NodePtr> get_level_items(const Clip& clip);
/// The flight belongs to the scope, and `sender` sends its sounds.
void move_sequence(Bundle& bundle, Scope& scope, Emitter& sender, const MoveSequence& params,
                   std::function<void()> callback = {});

}  // namespace pendrake
