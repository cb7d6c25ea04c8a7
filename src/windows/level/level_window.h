#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// The base of the dialogs through which a level ends.
class LevelWindow : public GameWindow {
protected:
    using GameWindow::GameWindow;

    /// Closes, and takes the player from the won level to the map or to the town square.
    void leave_won_level(SceneId destination);
    /// Closes, and goes to the map. The life that starting the level took is not given back.
    void give_up_level();
    /// In a moment, whether or not the dialog is still open then.
    void ask_for_ad();
};

}  // namespace pendrake
