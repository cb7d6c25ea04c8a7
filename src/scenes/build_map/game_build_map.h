#pragma once

#include "shell/services/game_events.h"
#include "shell/services/widget.h"

namespace pendrake {

class GameBuildMap : public Widget {
public:
    explicit GameBuildMap(GameData& game_data) : Widget(game_data, "Dark") {}

    void update_user_data() {}
    void update_language() {}
    void show_build_map(const ShowParams&) {}
};

}  // namespace pendrake
