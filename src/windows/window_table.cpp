#include "windows/window_table.h"

#include "windows/level/level_complete.h"
#include "windows/level/level_failed.h"
#include "windows/level/level_help.h"
#include "windows/level/level_menu.h"
#include "windows/progress/game_finished.h"
#include "windows/progress/unexpected_present.h"
#include "windows/progress/warning_reset.h"

namespace pendrake {

std::span<const WindowKind> window_table() {
    static const std::vector<WindowKind> table{
        // Levels.
        {"level_complete", create_window<LevelComplete>},
        {"level_failed", create_window<LevelFailed>},
        {"hidden_complete", create_window<HiddenComplete>},
        {"level_menu", create_window<LevelMenu>, WindowKind::Placement::top_right},
        {"level_help", create_window<LevelHelp>},
        {"game_exit", create_window<GameExit>},

        // Presents and the end of the game.
        {"unexpected_present", create_window<UnexpectedPresent>},
        {"game_finished", create_window<GameFinished>},
        {"warning_reset", create_window<WarningReset>},

        // Shops and offers.

        // Settings.

        // Friends.
    };
    return table;
}

}  // namespace pendrake
