#pragma once

#include "windows/level/level_window.h"

namespace pendrake {

/// The menu that hangs from the top right corner of the level screen.
class LevelMenu : public GameWindow {
public:
    explicit LevelMenu(const UiKit& ui) : GameWindow(ui, "LevelMenu") {}

private:
    void open() override;
};

/// Asks whether to leave the level or the room.
class GameExit : public LevelWindow {
public:
    explicit GameExit(const UiKit& ui) : LevelWindow(ui, "GameExit") {}

private:
    void open() override;
    void leave_level();
};

}  // namespace pendrake
