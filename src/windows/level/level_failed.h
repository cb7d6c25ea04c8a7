#pragma once

#include "windows/level/level_window.h"

namespace pendrake {

/// Offers more moves or more time for coins when a level is lost.
class LevelFailed : public LevelWindow {
public:
    explicit LevelFailed(GameData& game_data) : LevelWindow(game_data, "LevelFailed") {}

private:
    void open() override;
    void handler_window_close() override;

    void buy();
    void play_on();
    void ask_for_coins();
};

}  // namespace pendrake
