#pragma once

#include "shell/services/game_events.h"

/// What the parts of the map tell their scene.
namespace pendrake {

inline constexpr EventType<LevelIdParams> START_LEVEL{"START_LEVEL"};
inline constexpr EventType<> AVATAR_CLICKED{"AVATAR_CLICKED"};
/// Its `level_id` is the number of levels passed, by which the presents are listed.
inline constexpr EventType<LevelIdParams> SHOW_UNEXPECTED_PRESENT{"SHOW_UNEXPECTED_PRESENT"};
inline constexpr EventType<> SHOW_TIME_LIMITED_OFFER{"SHOW_TIME_LIMITED_OFFER"};

}  // namespace pendrake
