#pragma once

#include <vector>

#include "engine/display/fwd.h"
#include "engine/geometry.h"

namespace pendrake {

class Bundle;

struct RoomElem {
    int id = 0;
    ClipPtr mc;
    /// Where it was hidden, on the stage.
    Point pt;
    /// It has been clicked; and its flight to the collector has ended.
    bool removing = false;
    bool removed = false;
    /// It is hinted at only when no other is left.
    bool special = false;
};

struct LevelData {
    std::vector<RoomElem> room_elems;
    ClipPtr items_container;
    ClipPtr level;
};

namespace HiddenUtils {

/// Lists the objects of a room that stands in its scene, and gives each an unseen disc that makes it easier to hit.
LevelData get_level_data(Bundle& bundle, const ClipPtr& level);

}  // namespace HiddenUtils
}  // namespace pendrake
