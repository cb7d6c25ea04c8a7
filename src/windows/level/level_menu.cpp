/*
 * Wires the buttons of the level menu and of the question that follows its exit button. The menu
 * itself does not end the level: its exit button opens that question, and confirming it gives the
 * level up.
 */
#include "windows/level/level_menu.h"

namespace pendrake {

void LevelMenu::open() {
    set_text("title_txt", "title");
    add_button("button_continue", "1", [this] { handler_window_close(); });
    add_button("button_options", "2", [this] { close_and_show({.window_id = "options"}); });
    add_button("button_exit", "3", [this] { close_and_show({.window_id = "game_exit"}); });
    add_button("button_help", "4", [this] { close_and_show({.window_id = "level_help"}); });
}

void GameExit::open() {
    set_text("title_txt", "1");
    set_text("info_txt", "2");
    add_button("button_exit", "3", LIVELY_BUTTON, [this] { leave_level(); });
    add_button("button_cancel", "4", LIVELY_BUTTON, [this] { close(); });
}

void GameExit::leave_level() {
    give_up_level();
    ask_for_ad();
}

}  // namespace pendrake
