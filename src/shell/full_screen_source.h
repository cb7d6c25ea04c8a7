#pragma once

#include "engine/geometry.h"

namespace pendrake {

/// The part of the stage's plane that has the screen's shape and the whole stage in its middle.
inline Rect full_screen_source(double stage_width, double stage_height, double screen_ratio) {
    const Point centre{stage_width / 2, stage_height / 2};
    if (stage_width / stage_height > screen_ratio) {
        return Rect::around(centre, stage_width, std::trunc(stage_width / screen_ratio));
    }
    return Rect::around(centre, stage_height * screen_ratio, stage_height);
}

}  // namespace pendrake
