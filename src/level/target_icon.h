#pragma once

#include "engine/display/fwd.h"
#include "engine/geometry.h"
#include "shell/services/targets.h"

namespace pendrake {

class Bundle;

/// Replaces what the holder shows by the target's picture, scaled to fit that size.
void show_target_icon(Clip& holder, const Rect& size, Bundle& bundle, const Target& target);

}  // namespace pendrake
