#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Congratulates the player on the last level, and offers to begin again.
class GameFinished : public GameWindow {
public:
    explicit GameFinished(const UiKit& ui) : GameWindow(ui, "GameFinished") {}

    bool must_be_answered() const override { return true; }

private:
    void open() override {
        set_text("title_txt", "1");
        set_text("info_txt", "2");
        add_button("button_play_again", "3", LIVELY_BUTTON, [this] { close_and_show({.window_id = "warning_reset"}); });
    }
};

}  // namespace pendrake
