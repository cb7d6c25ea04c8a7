#pragma once

#include "shell/services/game_events.h"
#include "shell/services/widget.h"

namespace pendrake {

class GameTutorial : public Widget {
public:
    explicit GameTutorial(GameData& game_data) : Widget(game_data, "Dark") {}

    void start_tutorial(const ShowParams& params) { send(FINISH_TUTORIAL, {params.type, params.id}); }
    void update_tutorial(const TutorialUpdate&) {}
    void destroy() {}
};

}  // namespace pendrake
