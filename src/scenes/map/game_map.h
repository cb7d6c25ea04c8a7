#pragma once

#include "shell/services/game_events.h"
#include "shell/services/widget.h"

namespace pendrake {

class GameMap : public Widget {
public:
    explicit GameMap(GameData& game_data) : Widget(game_data, "Dark") {}

    void update_user_data(const std::function<void()>& callback) { callback(); }
    void users_info_loaded() {}
    void show_map(const ShowParams&) {}
    void update_map(const ShowParams&) {}
    void update_hearts() {}
    void update_money() {}
    void move_hearts() {}
    void finish_tutorial(const TutorialParams&) {}
    void update_lock(int) {}
    void update_mailbox() {}
    void update_language() {}
};

}  // namespace pendrake
