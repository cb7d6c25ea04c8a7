#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// The rules of the game, a frame of the clip to a page.
class LevelHelp : public GameWindow {
public:
    explicit LevelHelp(const UiKit& ui) : GameWindow(ui, "LevelHelp") {}

private:
    void open() override;
    /// A page beyond either end means that end.
    void show_page(int page);
};

}  // namespace pendrake
