#pragma once

#include "editor/admin_panel.h"
#include "shell/services/game_events.h"

namespace pendrake {

class GamePlay;

/// What the `debug` setting adds to the level screen: "1" wins, "2" loses, "Q" opens the editor, and a bar below the
/// level's dialog offers to restart or edit a level that was lost.
class LevelDebug {
public:
    /// The levels are the table that the editor saves to.
    LevelDebug(const UiKit& ui, const Config& config, Stage& stage, Levels& levels, System& system, GamePlay& scene);

    void show_admin_panel();
    void level_lost(FailId fail_id);
    /// The level has ended, or goes on after all.
    void remove_box() { box_.clip().remove(); }

private:
    void press(Key key);
    void restart();

    const Config& config_;
    Stage& stage_;
    GamePlay& scene_;
    Clip& admin_holder_;
    AdminPanel admin_panel_;
    DevWindow box_;
    Scope scope_;
};

}  // namespace pendrake
