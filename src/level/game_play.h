#pragma once

#include "shell/services/game_events.h"
#include "shell/services/widget.h"

namespace pendrake {

class GamePlay : public Widget {
public:
    explicit GamePlay(GameData& game_data) : Widget(game_data, "Dark") {}

    void update_user_data() {}
    void users_info_loaded() {}
    void update_language() {}
    void show_level(const ShowParams&) {}
    void finish_tutorial() {}
    void update_money() {}
    void add_extra_bonus() {}
    void game_pause() {}
    void game_resume() {}
    void purchase_stage_finished() {}
    void update_boosters() {}
    void destroy() {}
};

}  // namespace pendrake
