#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Asks before the passed levels are forgotten, and forgets them.
class WarningReset : public GameWindow {
public:
    explicit WarningReset(GameData& game_data) : GameWindow(game_data, "WarningReset") {}

private:
    void open() override;
    void reset();
};

}  // namespace pendrake
