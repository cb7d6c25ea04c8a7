#pragma once

#include "engine/json_view.h"
#include "shell/services/game_events.h"

namespace pendrake {

/// The requests of `send`, from JSON whose keys are the records' member names. A point is {"x": …, "y": …}.
ShowParams read_show_params(JsonView record);
WindowParams read_window_params(JsonView record);

}  // namespace pendrake
