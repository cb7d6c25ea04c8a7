/*
 * Asks for confirmation, then resets the game and goes to the map.
 */
#include "windows/progress/warning_reset.h"

#include "shell/services/boosters.h"

namespace pendrake {

void WarningReset::open() {
    set_text("title_txt", "title");
    set_text("info_txt", "1");
    add_button("button_cancel", "2", [this] { close(); });
    add_button("button_continue", "3", [this] { reset(); });
}

void WarningReset::reset() {
    close();
    send(DESTROY_LEVEL);
    // The map is requested from the callback, so it appears after a successful reset and not while
    // the old progress still stands.
    boosters_.reset_game([this](const RuleResult& result) {
        if (result.success) send(SHOW_SCENE, {.scene_id = SceneId::MAP, .from_menu = true, .update_user_data = true});
    });
}

}  // namespace pendrake
