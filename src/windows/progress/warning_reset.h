#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Asks before the passed levels are forgotten, and forgets them.
class WarningReset : public GameWindow {
public:
    explicit WarningReset(GameData& game_data) : GameWindow(game_data, "WarningReset") {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void reset();
};

}  // namespace pendrake
