#pragma once

#include "engine/json_fwd.h"

namespace pendrake {

class GamePlay;

/// The running level as the `state` command reports it; null when none runs.
Json level_state(const GamePlay& scene);

}  // namespace pendrake
