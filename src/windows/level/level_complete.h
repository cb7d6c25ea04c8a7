#pragma once

#include "windows/level/level_window.h"

namespace pendrake {

/// Shows the stars and the score of a won level.
class LevelComplete : public LevelWindow {
public:
    explicit LevelComplete(GameData& game_data) : LevelWindow(game_data, "LevelComplete") {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override;
    void on_leave() override;

    Clip& star(int number) const;
    /// Plays that star, if it was earned, and then the next.
    void show_stars_from(int number);
};

/// Ends a hidden-object room in which everything was found.
class HiddenComplete : public LevelWindow {
public:
    explicit HiddenComplete(GameData& game_data) : LevelWindow(game_data, "HiddenComplete") {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override { leave_won_level(SceneId::MAP); }
};

}  // namespace pendrake
