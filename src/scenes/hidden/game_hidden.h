#pragma once

#include "shell/services/game_events.h"
#include "shell/services/widget.h"

namespace pendrake {

class GameHidden : public Widget {
public:
    explicit GameHidden(GameData& game_data) : Widget(game_data, "Dark") {}

    void update_level_content(ClipPtr) {}
    void show_level(int) {}
    void finish_tutorial() {}
    void destroy() {}
};

}  // namespace pendrake
