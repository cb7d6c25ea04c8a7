#pragma once

#include <span>

#include "windows/game_window.h"

namespace pendrake {

struct WindowKind {
    enum class Placement { center, top_right };

    std::string_view window_id;
    std::unique_ptr<GameWindow> (*create)(GameData& game_data);
    Placement placement = Placement::center;
    /// A request that comes while it is open is dropped rather than queued.
    bool single = false;
};

template <class Dialog>
std::unique_ptr<GameWindow> create_window(GameData& game_data) {
    return std::make_unique<Dialog>(game_data);
}

/// Every dialog of the game.
std::span<const WindowKind> window_table();

}  // namespace pendrake
