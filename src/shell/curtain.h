#pragma once

#include "shell/services/widget.h"

namespace pendrake {

/// The darkness behind which scenes change. It takes all pointer input from the first moment to the last.
class Curtain : public GameWidget {
public:
    Curtain(GameData& game_data, Clip& layer) : GameWidget(game_data, "Dark"), layer_(layer) {}

    /// Runs the step at full dark. A step that is still waiting for the dark gives way to this one.
    void appear_dark(Scope::Action step);
    bool is_up() const { return clip_->parent() != nullptr; }

private:
    void lift();

    Clip& layer_;
    Scope::Action step_;
};

}  // namespace pendrake
