#pragma once

#include "windows/level/level_window.h"

namespace pendrake {

class Config;

/// Shows the stars and the score of a won level.
class LevelComplete : public LevelWindow {
public:
    LevelComplete(const UiKit& ui, const UserData& record, const Config& config)
        : LevelWindow(ui, "LevelComplete"), record_(record), config_(config) {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override;
    void on_leave() override;

    Clip& star(int number) const;
    /// Plays that star, if it was earned, and then the next.
    void show_stars_from(int number);

    const UserData& record_;
    const Config& config_;
};

/// Ends a hidden-object room in which everything was found.
class HiddenComplete : public LevelWindow {
public:
    explicit HiddenComplete(const UiKit& ui) : LevelWindow(ui, "HiddenComplete") {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override { leave_won_level(SceneId::MAP); }
};

}  // namespace pendrake
