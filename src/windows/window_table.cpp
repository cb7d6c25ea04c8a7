#include "windows/window_table.h"

namespace pendrake {

std::span<const WindowKind> window_table() {
    static const std::vector<WindowKind> table{
        // Levels.

        // Presents and the end of the game.

        // Shops and offers.

        // Settings.

        // Friends.
    };
    return table;
}

}  // namespace pendrake
