#pragma once

#include <span>

#include "windows/game_window.h"

namespace pendrake {

struct GameData;

struct WindowKind {
    /// A dialog that is about the level being played is of no use once that has ended.
    enum class Occasion { any_time, running_level };
    enum class Placement { center, top_right };

    std::string_view window_id;
    /// Hands the dialog the services that it uses.
    std::unique_ptr<GameWindow> (*create)(GameData& game_data);
    Occasion occasion = Occasion::any_time;
    Placement placement = Placement::center;
    /// A request that comes while it is open is dropped rather than queued.
    bool single = false;
};

/// Every dialog of the game.
std::span<const WindowKind> window_table();

}  // namespace pendrake
