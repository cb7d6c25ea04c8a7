#pragma once

#include "engine/display/clip.h"
#include "engine/scope.h"
#include "shell/services/game_events.h"

namespace pendrake {

/// Gives a scene's button its action, and has the scene sound when the pointer comes onto it.
inline void add_scene_button(Scope& scope, Emitter& scene, Clip& button, Scope::Action action) {
    scope.listen(button, POINTER_OVER, [&scene] { scene.send(SOUND_EVENT, sound_effect("button_over")); });
    scope.listen(button, CLICK, std::move(action));
}

}  // namespace pendrake
