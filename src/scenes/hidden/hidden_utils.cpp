/*
 * Lists the numbered clips of a room with ids equal to their indexes, and records each stage point
 * just once, so the room must already stand in its place when this runs.
 */
#include "scenes/hidden/hidden_utils.h"

#include "engine/assets/bundle.h"
#include "scenes/numbered_parts.h"

namespace pendrake::HiddenUtils {

LevelData get_level_data(Bundle& bundle, const ClipPtr& level) {
    LevelData data{.items_container = share(level->clip("items_container")), .level = level};
    for (const ClipPtr& object : numbered_parts(*level, "item_")) {
        object->go_to_and_stop(1);
        object->add(bundle.make("TransparentCircle"));
        data.room_elems.push_back(
            {.id = static_cast<int>(data.room_elems.size()), .mc = object, .pt = object->to_stage()});
    }
    return data;
}

}  // namespace pendrake::HiddenUtils
